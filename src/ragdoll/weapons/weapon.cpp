/*
 * Attaches a weapon to its owner and tells the listeners, and turns off collisions among a
 * weapon's own colliders.
 */
#include "ragdoll/weapons/weapon.hpp"

#include "engine/physics/collider.hpp"

namespace game {

std::vector<Ref<engine::Collider>> Weapon::GetListWeaponCollider() const {
    return GetObject().GetAllInChildren<engine::Collider>();
}

void Weapon::SetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    // The owner is stored first, so that the weapon's own setup and the listeners can already read
    // it.
    m_ragdollPartManagerSetuped = ragdollPartManager;
    ExecuteSetupToRagdoll(ragdollPartManager);
    m_listActionOnSetupToRagdoll.Invoke(ragdollPartManager);
}

void Weapon::RegisterOnSetupToRagdoll(const SetupCallback& callBack) {
    m_listActionOnSetupToRagdoll.Add(callBack);
    // A late listener is called here because the event has already fired. It also stays
    // registered.
    if (m_ragdollPartManagerSetuped) callBack(m_ragdollPartManagerSetuped);
}

void Weapon::UnistallFromRagdoll(RagdollPartManager& ragdollPartManager) {
    ExecuteUnistallFromRagdoll(ragdollPartManager);
    LogWeaponCannotBeRemoved();
}

void LogWeaponCannotBeRemoved() {
    Log::Error("Các weapon hiện tại đều chưa override chức năng này.\nOverride lại nếu cần!");
}

void IgnoreCollisionWeaponSelf::OnCreate() {
    // The list is taken once, at creation: colliders added below the object later still collide
    // with the others.
    const auto colliders = GetObject().GetAllInChildren<engine::Collider>();
    for (const auto& collider : colliders) {
        Log::Info(collider->GetObject().name);
        for (const auto& other : colliders) collider->IgnoreCollision(*other);
    }
}

}  // namespace game
