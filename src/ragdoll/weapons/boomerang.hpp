#pragma once

#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/way_home.hpp"

namespace game {

/// Its own body is only the grip. The skill lets the boomerang fly, and is ready again when that has come home. Scenery
/// in its way home holds it back only for a while.
class Boomerang final : public HandWeapon_OneWeapon_OneHand {
public:
    Ref<engine::Body> boomerangFly;
    float fireForce = 200;       ///< The speed of the throw.
    float timeDelayFlyBack = 1;  ///< Seconds.
    float flyBackForce = 50;     ///< For each unit of mass.
    float maxSteerForce = 100;   ///< The same: the braking while it flies straight away from home.
    Ref<engine::Joint> jointConnectBoomerangFly;
    float boomerangFlynormalMass = 0.1f;
    float boomerangFlyFlyMass = 2;
    engine::SoundEntry launchSfx;

    void UseSkill(Vec2 direction) override;
    bool usingSkill() const { return m_usingSkill; }

private:
    void OnStart() override { SetFlying(false); }
    void OnPhysicsStep() override;

    void SetFlying(bool flying);

    bool m_usingSkill = false;
    double m_lastTimeUseSkill = 0;
    WayHome m_wayHome;
};

}  // namespace game
