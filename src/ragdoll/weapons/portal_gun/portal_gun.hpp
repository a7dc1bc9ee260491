#pragma once

#include <vector>

#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/portal_gun/portal_bullet.hpp"
#include "ragdoll/weapons/portal_gun/portal_door.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill shoots a door, which is linked to the one shot before. It keeps at most two.
class PortalGun final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;            ///< Seconds.
    float fireForce = 30;          ///< The bullet's speed.
    float portalDoorLifeTime = 7;  ///< Seconds, for a door that completes a pair. A lone one waits for ever.
    Ref<SceneObject> gunHead;
    Template portalBulletTemplate;
    Template portalDoorTemplateA;
    Template portalDoorTemplateB;
    Ref<EffectProgressor> effectProgressor;
    engine::SoundEntry fireBulletSfx;

    void UseSkill(Vec2 direction) override;
    /// Puts a door where the bullet is.
    void OnBulletEnd(const PortalBullet& bullet);

private:
    void OnCreate() override;
    void OnFrame() override { m_simulation.Advance(Time::Delta()); }

    void Fire();

    ExecuteAndCooldownSimulation m_simulation;
    bool m_nextDoorIsB = false;
    std::vector<Ref<PortalDoor>> m_listPortalDoor;  ///< The oldest first.
    Vec2 m_skillDiretion{0};
};

}  // namespace game
