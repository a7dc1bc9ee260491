/*
 * The skill frees the boomerang from its joint and throws it. After timeDelayFlyBack, each physics
 * step pulls it towards the grip until it is close enough to catch. Until then m_usingSkill turns
 * further throws away.
 */
#include "ragdoll/weapons/boomerang.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/body/angles.hpp"

namespace game {
namespace {

constexpr float kFullSpin = 1080;   ///< Degrees a second.
constexpr float kSpinImpulse = 60;  ///< For each unit of mass.
constexpr float kCatchDistance = 3;

}  // namespace

void Boomerang::UseSkill(Vec2 direction) {
    if (m_usingSkill) return;
    // Comes first, so that the joint no longer holds the body and the spin below is reckoned with
    // the flying mass.
    SetFlying(true);
    m_lastTimeUseSkill = Time::Now();

    engine::Body& fly = *boomerangFly;
    fly.SetVelocity(engine::Normalized(direction) * fireForce);
    if (const float spin = fly.AngularVelocity(); std::abs(spin) < kFullSpin) {
        fly.AddTorque((spin < 0 ? -kSpinImpulse : kSpinImpulse) * fly.mass, engine::ForceMode::Impulse);
    }
    engine::SoundManager::Play(launchSfx);
}

void Boomerang::OnPhysicsStep() {
    engine::Body& fly = *boomerangFly;
    const bool homing = m_usingSkill && Time::Now() - m_lastTimeUseSkill > timeDelayFlyBack;
    // Stands before the early return, so that WayHome also gets the steps without homing.
    m_wayHome.Step(fly, rigidbody2D->Position(), homing);
    if (!homing) return;
    const Vec2 home = rigidbody2D->Position() - fly.Position();
    if (glm::length(home) < kCatchDistance) {
        SetFlying(false);
        fly.SetPosition(rigidbody2D->Position());
        return;
    }
    // Flying straight away from home gives 180 / 180 * 100 = 100, which adds to the pull of 50;
    // flying straight home gives no braking.
    const float braking = AngleBetween(home, fly.Velocity()) / 180 * maxSteerForce;
    fly.AddForce((engine::Normalized(home) * flyBackForce - engine::Normalized(fly.Velocity()) * braking) * fly.mass);
}

void Boomerang::SetFlying(bool flying) {
    m_usingSkill = flying;
    jointConnectBoomerangFly->SetEnabled(!flying);
    boomerangFly->mass = flying ? boomerangFlyFlyMass : boomerangFlynormalMass;
    boomerangFly->bullet = flying;
}

}  // namespace game
