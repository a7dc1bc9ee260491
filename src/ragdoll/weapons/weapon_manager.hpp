#pragma once

#include "ragdoll/weapons/weapon.hpp"

namespace game {

/// Holds a fighter's one weapon.
class WeaponManager final : public Component {
public:
    Ref<Weapon> currentWeapon;  ///< One that the template sets is equipped at the first run.

    const Ref<Weapon>& CurrentWeapon() const { return currentWeapon; }

    void EquipWeapon(Weapon& weapon);
    void IgnoreCollisionWithWeapon(const Weapon& weapon) const;
    void UnEquipCurrentWeapon() const { LogWeaponCannotBeRemoved(); }

private:
    void OnCreate() override { m_ragdollPartManager = GetObject().Get<RagdollPartManager>(); }
    void OnStart() override;

    Ref<RagdollPartManager> m_ragdollPartManager;
};

}  // namespace game
