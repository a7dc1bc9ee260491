#pragma once

#include "engine/draw/line_renderer.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/grapple/grapple_hook.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"

namespace game {

/// Its skill shoots a hook. If that meets anything the fighter is pulled there, and otherwise it is reeled in.
class Grapple final : public HandWeapon_OneWeapon_OneHand {
public:
    enum class WeaponState { Normal, LaunchHook, PullBodyToHook, PullHookToBody };

    float hookLauchSpeed = 30;
    float hookMaxLength = 50;
    float pullBodyToHookSpeed = 30;
    /// Seconds after a launch at which the hook is back whatever happened: a ledge in the way would hold both for good.
    float giveUpAfter = 6;
    Ref<engine::FixedJoint> fixedJointToHook;  ///< On the launcher. Its anchor is the hook's seat.
    Ref<GrappleHook> grappleHook;              ///< A child until the first launch.
    Ref<engine::LineRenderer> chain;
    engine::SoundEntry sfxLaunchHook;

    /// Without a direction it shoots where it points.
    void UseSkill(Vec2 direction) override;
    float GetDistanceToHook() const;
    WeaponState weaponState() const { return m_weaponState; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnHookTouch(const engine::Contact& contact);
    void DriveHook();
    void Pull(engine::Body& body, Vec2 goal, float maxSpeed);
    void SeatHook();

    WeaponState m_weaponState = WeaponState::Normal;
    Vec2 m_hookLaunchDirection{0};
    Vec2 m_refVel{0};
    double m_launchTime = 0;
};

}  // namespace game
