#pragma once

#include <unordered_set>

#include "ragdoll/damage/collision_impulse_force.hpp"
#include "ragdoll/damage/damageable.hpp"

namespace game {

/// Hurts what was hit, the more the harder the hit.
class CollisionSendDamage final : public ImpulseConsumer {
public:
    float minDamage = 2;
    float maxDamage = 10;
    float multiplyDamage = 1;

    void IgnoreRagdollPartManager(const RagdollPartManager& ragdollPartManager);

private:
    void OnImpulseForce(const engine::Contact& contact, float impulse) override;

    std::unordered_set<Ref<Damageable>> m_listIgnore;
};

}  // namespace game
