/*
 * The normal arrow gets one impulse and turns along its velocity until its first contact. The big
 * one has its velocity and angle set anew each physics step, so a knock cannot turn it for long.
 */
#include "ragdoll/weapons/bow/arrows.hpp"

#include "engine/tween/tween.hpp"

namespace game {

void Arrow::PointAlong(Vec2 direction) const {
    // A zero vector has no angle, so the arrow keeps its own.
    if (direction != Vec2(0)) GetTransform().SetAngle(engine::AngleOf(direction));
}

void ArrowNormal::Fire(Vec2 directionNormalized, float force) {
    PointAlong(directionNormalized);
    // There is no factor of mass here, so a heavier arrow flies slower.
    rigidbody2D->AddForce(directionNormalized * force, engine::ForceMode::Impulse);
    m_updateRight = true;
    GetObject().DestroyAfter(destroyAfterFire);
}

void ArrowNormal::OnFrame() {
    if (m_updateRight) PointAlong(rigidbody2D->Velocity());
}

void ArrowNormal::OnContactBegin(const engine::Contact&) {
    m_updateRight = false;
    collisionImpulseForce->SetEnabled(false);
}

void ArrowBig::Fire(Vec2 directionNormalized) {
    m_fireDirection = directionNormalized;
    GetTransform().SetLocalScale(0.0f);
    engine::Tween::Scale(GetObject(), m_originalScale, 1);
    GetObject().DestroyAfter(destroyAfterFire);
}

void ArrowBig::OnPhysicsStep() {
    rigidbody2D->SetVelocity(m_fireDirection * flySpeed);
    PointAlong(m_fireDirection);
}

}  // namespace game
