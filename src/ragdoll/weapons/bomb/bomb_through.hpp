#pragma once

#include "engine/physics/collider.hpp"
#include "ragdoll/damage/explosion_range.hpp"

namespace game {

/// A thrown bomb. It goes off once: on the first body part that it touches, or when its fuse has burnt down.
class BombThrough final : public Component {
public:
    float lifeTime = 3;  ///< Seconds.
    Ref<ExplosionRange> explosionRange;
    Ref<engine::Body> rigidbody;
    Ref<engine::Collider> collider;

private:
    void OnStart() override { m_lastTimeStart = Time::Now(); }
    void OnFrame() override;
    void OnContactBegin(const engine::Contact& contact) override;

    void Explode();

    bool m_explosioned = false;
    double m_lastTimeStart = -999;
};

}  // namespace game
