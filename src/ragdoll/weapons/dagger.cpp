/*
 * Throws the wielder and all the ragdoll's parts along the stick at one velocity when the skill
 * starts, and at a lower default one as it ends. The physics step advances the timer, whose
 * callbacks set the speed, effect and sound.
 */
#include "ragdoll/weapons/dagger.hpp"

#include "engine/sound/sound_manager.hpp"

namespace game {
namespace {

constexpr float kSecondsBetweenDashes = 0.1f;
constexpr float kStepsAtEndVelocity = 3;

}  // namespace

void Dagger::UseSkill(Vec2 direction) {
    if (!m_simulation.CanExecute()) return;
    // The turn alternates between 0 and 1, so the first dash is followed by 0.1 s of cooling, the
    // second by the full coolDown, the third by 0.1 s again.
    m_simulation.coolDown = m_skillTurn == 0 ? kSecondsBetweenDashes : coolDown;
    m_skillTurn = 1 - m_skillTurn;
    // Stored before StartExecute, since StartDash reads it for the velocity.
    m_skillDirection = direction;
    m_simulation.StartExecute();
}

void Dagger::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Dagger::StartDash},
                                   .onEnd = {this, &Dagger::EndDash},
                                   .displays = {effectProgressor}});
}

void Dagger::OnPhysicsStep() {
    m_simulation.Advance(Time::FixedStep());
    // Comes after Advance, so the step that ends the dash already gets the end velocity. With
    // steps of 0.02 s the window is 0.06 s.
    if (Time::Now() - m_lastTimeEndExecute < kStepsAtEndVelocity * Time::FixedStep()) SetSpeed(skillEndVelocity);
}

void Dagger::StartDash() {
    SetSpeed(skillStartVelocity);
    vfxSkill->Play();
    engine::SoundManager::Play(sfxSkill);
}

void Dagger::EndDash() {
    m_lastTimeEndExecute = Time::Now();
    vfxSkill->Stop();
}

void Dagger::SetSpeed(float speed) const {
    rigidbody2D->SetVelocity(m_skillDirection * speed);
    RagdollPartManagerSetuped()->SetVelocityAllPart(m_skillDirection * speed);
}

}  // namespace game
