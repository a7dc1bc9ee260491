/*
 * Turns a reported hit into damage for the damageable on the struck object itself, unless that one
 * is on the ignore list.
 */
#include "ragdoll/damage/collision_send_damage.hpp"

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

void CollisionSendDamage::IgnoreRagdollPartManager(const RagdollPartManager& ragdollPartManager) {
    for (const auto& part : ragdollPartManager.listPart) m_listIgnore.insert(part->GetObject().Get<Damageable>());
}

void CollisionSendDamage::OnImpulseForce(const engine::Contact& contact, float impulse) {
    const Ref<Damageable> struck = contact.object->Get<Damageable>();
    if (!struck || m_listIgnore.contains(struck)) return;
    // By the defaults, an impulse of 125 lies halfway between 50 and 200, which gives 6 points
    // before the multiplier.
    struck->TakeDamage(engine::Lerp(minDamage, maxDamage, collisionImpulseForce->Strength(impulse)) * multiplyDamage);
}

}  // namespace game
