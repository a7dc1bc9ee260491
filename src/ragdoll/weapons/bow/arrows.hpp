#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "ragdoll/damage/collision_impulse_force.hpp"

namespace game {

/// What the bow's two arrows share.
class Arrow : public Component {
public:
    float destroyAfterFire = 10;  ///< Seconds.
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;

protected:
    void PointAlong(Vec2 direction) const;
};

/// Hurts once, then lies where it fell until it is cleared away. Add it after its CollisionImpulseForce, which has to
/// see the first contact before it is switched off.
class ArrowNormal final : public Arrow {
public:
    Ref<CollisionImpulseForce> collisionImpulseForce;

    void Fire(Vec2 directionNormalized, float force);

private:
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;

    bool m_updateRight = false;
};

/// Grows to its full size while it flies dead straight.
class ArrowBig final : public Arrow {
public:
    float flySpeed = 30;

    void Fire(Vec2 directionNormalized);

private:
    void OnCreate() override { m_originalScale = GetTransform().LocalScale(); }
    void OnPhysicsStep() override;

    Vec2 m_fireDirection{0};
    Vec3 m_originalScale{1};
};

}  // namespace game
