#pragma once

#include "engine/draw/sprite_renderer.hpp"
#include "ragdoll/damage/collision_effects.hpp"

namespace game {

/// Flies straight at one speed, and is gone a physics step after its first hit.
class GunBullet : public Component {
public:
    float moveSpeed = 50;
    Ref<CollisionImpulseForce> collisionImpulseForce;
    Ref<engine::Body> rigidbody2D;
    Ref<engine::SpriteRenderer> spriteRenderer;
    Ref<CollisionVFX_ExplosionStar> vfxExplosion;

    void Move(Vec2 direction) { m_direction = engine::Normalized(direction); }

private:
    void OnStart() final { collisionImpulseForce->onImpulseForce.Add(this, &GunBullet::OnImpulseForce); }
    void OnPhysicsStep() final { rigidbody2D->SetVelocity(m_direction * moveSpeed); }

    void OnImpulseForce(const engine::Contact& contact, float impulse);

    Vec2 m_direction{0};
};

/// The automatic shot, in its owner's colour.
class GunBulletNormal final : public GunBullet {
public:
    void SetColor(Color color) const;
};

/// One of the skill's three.
class GunBulletSkill final : public GunBullet {};

}  // namespace game
