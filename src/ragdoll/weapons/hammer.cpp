/*
 * Spins the hammer with a force on its head, not by setting an angle. UseSkill asks the timer to
 * start, the timer calls StartSpin, and OnFrame pushes for as long as the timer is executing.
 */
#include "ragdoll/weapons/hammer.hpp"

#include "engine/sound/sound_manager.hpp"

namespace game {

void Hammer::UseSkill(Vec2) {
    // A refused start leaves the side as it was, so it can't flip a spin that is under way.
    if (m_simulation.StartExecute()) m_reverseRotation = GetTransform().Right().x < 0;
}

void Hammer::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Hammer::StartSpin},
                                   .onEnd = {this, [this] { trailSkill->emitting = false; }},
                                   .displays = {effectProgressor}});
}

void Hammer::OnFrame() {
    m_simulation.Advance(Time::Delta());
    if (!m_simulation.IsExecuting()) return;
    // Up turns with the hammer, so the push stays crosswise. Pointing right, Up is (0, 1) and the
    // default force is (0, -30), which drives the head down.
    const Vec2 force = Vec2(GetTransform().Up()) * (m_reverseRotation ? skillForce : -skillForce);
    rigidbody2D->AddForceAtPosition(force, pointAddForce->transform.Position2D());
    // Caps the speed and keeps its direction: at the default, 130 becomes 100 and 60 stays 60.
    rigidbody2D->SetVelocity(engine::MoveTowards(Vec2(0), rigidbody2D->Velocity(), maxVelocity));
}

void Hammer::StartSpin() {
    trailSkill->emitting = true;
    engine::SoundManager::Play(sfxSkill);
}

}  // namespace game
