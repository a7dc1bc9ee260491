#pragma once

#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// Turns into an ice mountain where it first touches something.
class SnowFlakes final : public Component {
public:
    using Colliders = std::vector<Ref<engine::Collider>>;

    Ref<engine::Body> rigidbody2D;
    Template iceMountainTemplate;
    Ref<engine::Collider> collider2D;
    Ref<engine::ParticleSystem> vfx;                  ///< On a child.
    Ref<RagdollPartManager> ragdollPartManagerOwner;  ///< The mountain moves it, but never hurts it.

    /// `force` is the speed that it gains.
    void Fire(Vec2 directionNormalized, float force) const;
    void SetListIgnoreCollisionForMountain(Colliders list) { m_listIgnoreCollisionForMountain = std::move(list); }

private:
    void OnContactBegin(const engine::Contact& contact) override;

    Colliders m_listIgnoreCollisionForMountain;
};

}  // namespace game
