/*
 * Shoots a hook and then pulls either the fighter to it or the hook back, as a state machine
 * stepped by physics. UseSkill launches from Normal; a touch switches to pulling the body, and too
 * great a distance to reeling in the hook. Both pulls end in SeatHook, which returns to Normal so
 * that the joint can take over again.
 */
#include "ragdoll/weapons/grapple/grapple.hpp"

#include "engine/base/smooth_damp.hpp"
#include "engine/sound/sound_manager.hpp"

namespace game {
namespace {

constexpr float kSmoothTime = 0.1f;
constexpr float kHomeDistance = 2.5f;
// Leaves reeling in the hook without a speed limit.
constexpr float kAnySpeed = std::numeric_limits<float>::infinity();

}  // namespace

void Grapple::UseSkill(Vec2 direction) {
    if (m_weaponState != WeaponState::Normal) return;
    grappleHook->GetObject().SetParent(nullptr);
    grappleHook->rigidbody2D->SetRotation(rigidbody2D->Rotation());
    m_hookLaunchDirection = engine::Normalized(direction);
    // A stick at rest normalizes to zero, which would leave the hook hanging with no velocity.
    if (m_hookLaunchDirection == Vec2(0)) m_hookLaunchDirection = GetTransform().Right();
    m_weaponState = WeaponState::LaunchHook;
    m_launchTime = Time::Now();
    engine::SoundManager::Play(sfxLaunchHook);
}

float Grapple::GetDistanceToHook() const {
    return glm::distance(grappleHook->rigidbody2D->Position(), rigidbody2D->Position());
}

void Grapple::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    grappleHook->onContactEnter.Add(this, &Grapple::OnHookTouch);
}

void Grapple::OnPhysicsStep() {
    engine::Body& hook = *grappleHook->rigidbody2D;
    // DriveHook can change the state, so it runs before the pulls are chosen and reeling in begins
    // in the same step.
    if (m_weaponState == WeaponState::LaunchHook) DriveHook();
    if (m_weaponState == WeaponState::PullBodyToHook) {
        // Repeated each step, so the hook stays an anchor while the body approaches.
        grappleHook->FreezeHook();
        Pull(*rigidbody2D, hook.Position(), pullBodyToHookSpeed);
    } else if (m_weaponState == WeaponState::PullHookToBody) {
        Pull(hook, rigidbody2D->Position(), kAnySpeed);
    }

    // Read after the pulls, since SeatHook may just have ended the flight. The joint is off while
    // the hook is out, or it would hold the hook to the launcher.
    const bool out = m_weaponState != WeaponState::Normal;
    fixedJointToHook->SetEnabled(!out);
    grappleHook->SetCollisionWithEnvironmentActive(out);
    hook.bullet = out;
}

void Grapple::OnFrame() {
    chain->points = {GetTransform().Position(), grappleHook->chainPos->transform.Position()};
}

void Grapple::OnDestroy() {
    // The launch detached the hook, so it would not go with the launcher.
    if (grappleHook) grappleHook->GetObject().Destroy();
}

void Grapple::OnHookTouch(const engine::Contact&) {
    // Touches in other states are ignored, so a hook being reeled in does not start pulling the
    // fighter.
    if (m_weaponState == WeaponState::LaunchHook) m_weaponState = WeaponState::PullBodyToHook;
}

void Grapple::DriveHook() {
    if (GetDistanceToHook() > hookMaxLength) {
        m_weaponState = WeaponState::PullHookToBody;
        return;
    }
    grappleHook->GetTransform().SetAngle(engine::AngleOf(m_hookLaunchDirection));
    grappleHook->rigidbody2D->SetVelocity(m_hookLaunchDirection * hookLauchSpeed);
}

void Grapple::Pull(engine::Body& body, Vec2 goal, float maxSpeed) {
    // SmoothDamp keeps its running velocity in m_refVel, so that has to survive from one step to
    // the next.
    body.MovePosition(engine::SmoothDamp(body.Position(), goal, m_refVel, kSmoothTime, Time::FixedStep(), maxSpeed));
    if (GetDistanceToHook() < kHomeDistance || Time::Now() - m_launchTime > giveUpAfter) SeatHook();
}

// Left to the joint, the last stretch would be a yank on the arm.
void Grapple::SeatHook() {
    m_weaponState = WeaponState::Normal;
    engine::Body& hook = *grappleHook->rigidbody2D;
    hook.SetRotation(rigidbody2D->Rotation());
    // The anchor is local to the launcher, so it is turned by the launcher's rotation before being
    // added to its position.
    hook.SetPosition(rigidbody2D->Position() + engine::Rotated(fixedJointToHook->anchor, rigidbody2D->Rotation()));
    // With matching velocities the joint has no difference in speed to correct when it is enabled
    // again.
    hook.SetVelocity(rigidbody2D->Velocity());
    hook.MovePosition(hook.Position());  // Replaces a move that was asked for from where it was.
}

}  // namespace game
