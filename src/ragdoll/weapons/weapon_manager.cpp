/*
 * Equips a weapon by turning off its collisions with the fighter, setting it up, parenting it and
 * choosing the hands that steer it.
 */
#include "ragdoll/weapons/weapon_manager.hpp"

#include "ragdoll/control/hand_controller.hpp"

namespace game {

void WeaponManager::EquipWeapon(Weapon& weapon) {
    currentWeapon = weapon;
    IgnoreCollisionWithWeapon(weapon);
    weapon.SetupToRagdoll(*m_ragdollPartManager);
    weapon.GetObject().SetParent(&GetObject());

    HandController& hands = *GetObject().Get<HandController>();
    hands.useLeftHand = weapon.requireControlTwoHand;
    hands.useRightHand = true;
}

void WeaponManager::IgnoreCollisionWithWeapon(const Weapon& weapon) const {
    m_ragdollPartManager->IgnoreCollision(weapon.GetListWeaponCollider());
}

void WeaponManager::OnStart() {
    // A weapon that already has an owner is skipped, or its setup and listeners would run twice.
    if (currentWeapon && !currentWeapon->RagdollPartManagerSetuped()) EquipWeapon(*currentWeapon);
}

}  // namespace game
