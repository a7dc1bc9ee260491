/*
 * Throws a snowflake when the timer accepts a start. Throw also hands the flake the wielder and
 * the weapon's colliders, because the mountain that grows from it later has to spare them too.
 */
#include "ragdoll/weapons/ice_cream/ice_cream.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/ice_cream/snow_flakes.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void IceCream::UseSkill(Vec2 direction) {
    // Stored before the start, since Throw reads it from here. Unit length leaves the speed to
    // fireForce: (3, 4) becomes (0.6, 0.8).
    m_skillDirection = engine::Normalized(direction);
    m_skillSimulation.StartExecute();
}

void IceCream::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_skillSimulation = MakeSkillTimer({.coolDown = skillCoolDown,
                                        .onStart = {this, &IceCream::Throw},
                                        .displays = {skillProgressor},
                                        .drains = false});
}

void IceCream::Throw() {
    SnowFlakes& flake = *snowFlakesTemplate.InstantiateAt(firePoint->transform.Position2D()).Get<SnowFlakes>();
    // Comes before Fire, so that the flake doesn't burst on its own thrower.
    SpareWielder(*this, *flake.collider2D);
    flake.ragdollPartManagerOwner = RagdollPartManagerSetuped();
    flake.SetListIgnoreCollisionForMountain(GetListWeaponCollider());
    flake.Fire(m_skillDirection, fireForce);
    engine::SoundManager::Play(launchSfx);
}

}  // namespace game
