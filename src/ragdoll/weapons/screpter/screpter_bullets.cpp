/*
 * Carries out the three spells. The wall is a new object that slides out, while the other two fly
 * as the bullets themselves: Launch starts the clock, and OnPhysicsStep holds the speed until the
 * lifetime is over, then hides the bullet and calls OnFlightOver. The boom bullet ends sooner if
 * it touches something, and pushes the bodies around it. The teleport bullet remembers the last
 * open point on its way and brings the fighter there at the end. Bullets are hidden, not
 * destroyed, so that they can be cast again.
 */
#include "ragdoll/weapons/screpter/screpter_bullets.hpp"

#include <algorithm>

#include "core/util/libraries.hpp"
#include "engine/physics/physics.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/body/teleport.hpp"

namespace game {
namespace {

/// Loose pieces such as crates move on: only what stays put can hold a fighter fast or shut it out.
bool IsInScenery(Vec2 point) {
    // A radius of 0 tests the point alone, not the room around it.
    return std::ranges::any_of(engine::Physics::OverlapCircle(point, 0, LayerLibrary::Environment()),
                               [](const Ref<engine::Collider>& scenery) {
                                   const Ref<engine::Body> body = scenery->AttachedBody();
                                   // Scenery without a body counts as fixed, and a trigger never
                                   // blocks.
                                   return !scenery->isTrigger && !(body && body->type == engine::BodyType::Dynamic);
                               });
}

}  // namespace

void ScrepterBulletWall::Execute(Vec2 directionNormalized) {
    constexpr float kSlideSeconds = 0.25f;
    const Vec2 start = GetTransform().Position2D();
    SceneObject& wall = wallTemplate.InstantiateAt(start, engine::AngleOf(directionNormalized));
    engine::Body& body = *wall.Get<engine::Body>();
    engine::Tween::Scale(wall, 1, kSlideSeconds);
    // Slides while it grows, and both end together. From (2, 0) along (1, 0) with a wallDistance
    // of 3, it stops at (5, 0).
    engine::Tween::Between(body, start, start + directionNormalized * wallDistance, kSlideSeconds,
                           [&body](Vec2 position) { body.MovePosition(position); });
    wall.DestroyAfter(wallLifeTime);
    // Hides only the bullet at the head. The wall is an object of its own and stays.
    GetObject().SetActive(false);
    engine::SoundManager::Play(sfx);
}

void ScrepterFlyingBullet::Launch(Vec2 direction) {
    m_executing = true;
    m_direction = direction;
    m_lastTimeExecute = Time::Now();
    // Undoes Park, which leaves the bullet kinematic and unable to touch anything.
    rigidbody2D->type = engine::BodyType::Dynamic;
    collider2D->SetEnabled(true);
    GetTransform().SetAngle(engine::AngleOf(direction));
    engine::SoundManager::Play(sfx);
}

void ScrepterFlyingBullet::Park() {
    m_executing = false;
    rigidbody2D->type = engine::BodyType::Kinematic;
    // A kinematic body would otherwise keep drifting at its last velocity.
    rigidbody2D->SetVelocity(Vec2(0));
    collider2D->SetEnabled(false);
}

void ScrepterFlyingBullet::OnPhysicsStep() {
    if (!m_executing) return;
    OnFlying();
    // Set anew on each step, so that neither gravity nor a knock changes the course or speed.
    if (Time::Now() - m_lastTimeExecute < lifeTime) return rigidbody2D->SetVelocity(m_direction * moveSpeed);
    GetObject().SetActive(false);
    OnFlightOver();
}

void ScrepterBulletBoom::SetListRendererEnable(bool enable) const {
    for (const auto& renderer : listRenderer) renderer->SetEnabled(enable);
}

// Undoes a blast as well as a flight, since OnContactBegin hides the renderers.
void ScrepterBulletBoom::ResetBullet() {
    Park();
    SetListRendererEnable(true);
}

Routine ScrepterBulletBoom::TimerDeactive(float delay) {
    co_await engine::Seconds(delay);
    GetObject().SetActive(false);
}

void ScrepterBulletBoom::OnContactBegin(const engine::Contact&) {
    // Park switches the collider off, so a second contact in the same step stops here and the
    // bullet explodes once.
    if (!collider2D->IsEnabled()) return;
    Park();
    SetListRendererEnable(false);
    vfxExplosion->Play();
    engine::SoundManager::Play(sfxExplosion);
    // The object stays active for another second, unseen, so that the explosion can play out.
    StartRoutine(TimerDeactive(1));
    Blast();
}

void ScrepterBulletBoom::Blast() const {
    const Vec2 center = rigidbody2D->Position();
    for (const auto& collider : engine::Physics::OverlapCircle(center, explosionRadius, whichLayerExplosionAffect)) {
        const Ref<engine::Body> body = collider->AttachedBody();
        if (!body || m_listRigidbodyIgnoreExplosion.contains(body)) continue;
        const Vec2 away = collider->GetTransform().Position2D() - center;
        // Falls off evenly with the distance to the collider's position: with a force of 100 and a
        // radius of 4, it is 75 at a distance of 1 and nothing at 4.
        const float impulse = explosionForce * (1 - glm::length(away) / explosionRadius);
        body->AddForce(engine::Normalized(away) * impulse, engine::ForceMode::Impulse);
    }
}

void ScrepterBulletTeleport::Execute(Vec2 direction, Ref<RagdollPartManager> targetTeleport) {
    m_targetTeleport = std::move(targetTeleport);
    // Forgets the last flight. If this one starts inside scenery, no point is ever stored and
    // OnFlightOver moves nobody.
    m_reached.reset();
    m_buried = false;
    Launch(direction);
}

void ScrepterBulletTeleport::OnFlying() {
    // Open points beyond a wall don't count, so the spell can't pass through it: with 1 and 2
    // open, 3 in the wall and 4 open, it keeps 2.
    if (m_buried) return;
    const Vec2 position = GetTransform().Position2D();
    m_buried = IsInScenery(position);
    if (!m_buried) m_reached = position;
}

void ScrepterBulletTeleport::OnFlightOver() {
    if (!m_reached) return;
    // Marks the place that the fighter leaves. The second effect reads the body point again after
    // the move and marks the arrival.
    teleportEffect.InstantiateAt(m_targetTeleport->BodyPoint());
    // A physical move covers only 16 units a step, a third of the way.
    Teleport(*m_targetTeleport, *m_reached);
    teleportEffect.InstantiateAt(m_targetTeleport->BodyPoint());
    engine::SoundManager::Play(sfxTeleport);
}

}  // namespace game
