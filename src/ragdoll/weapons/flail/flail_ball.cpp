/*
 * Steers the ball by force towards a point along the aim, or back to the handle while it is
 * passing through scenery. A held position overrides the way home and is requested again each
 * physics step.
 */
#include "ragdoll/weapons/flail/flail_ball.hpp"

#include "engine/effects/trail_renderer.hpp"
#include "ragdoll/body/angles.hpp"
#include "ragdoll/weapons/flail/flail.hpp"

namespace game {
namespace {

constexpr float kLeastAim = 0.1f;

}  // namespace

void FlailBall::JumpTo(Vec2 point) {
    rigidbody2D->SetPosition(point);
    // Without this a held ball would be moved back to the old point on the next step.
    if (m_keepAtPos) m_keepAtPos = point;
    engine::TrailRenderer::ClearAll(GetObject());
}

void FlailBall::FlyToPos(Vec2 desPos) const {
    engine::Body& body = *rigidbody2D;
    const Vec2 gap = desPos - body.Position();
    // At most 1 long: a gap of 5 gives 1, but one of 0.4 gives 0.4, so the pull fades close to the
    // goal.
    const Vec2 toward = engine::MoveTowards(Vec2(0), gap, 1);
    // By default, a gap of 4.5 is half of maxDistance and gives 100 + 0.5 * 100 = 150.
    const float pull = moveBallForce + engine::Clamp01(glm::length(gap) / maxDistance) * maxSteerForce;
    // Grows with the angle between aim and flight: 90 degrees gives half of maxSteerForce, 180 all
    // of it.
    const float braking = AngleBetween(m_moveDirection, body.Velocity()) / 180 * maxSteerForce;
    body.AddForce((toward * pull - engine::Normalized(body.Velocity()) * braking) * body.mass * body.gravityScale);
}

void FlailBall::OnPhysicsStep() {
    const Vec2 handle = flail->GetTransform().Position2D();
    const bool aimed = glm::length(m_moveDirection) >= kLeastAim;
    m_wayHome.Step(*rigidbody2D, handle, aimed && !m_keepAtPos);
    if (m_keepAtPos) rigidbody2D->MovePosition(*m_keepAtPos);
    if (m_wayHome.IsPassing() && !m_keepAtPos) return FlyToPos(handle);
    if (!aimed) return;
    FlyToPos(handle + m_moveDirection * maxDistance);
}

}  // namespace game
