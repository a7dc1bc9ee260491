/*
 * Drives the thrust from a skill timer that is advanced each frame. While it executes, OnFrame
 * pushes the body along its own right axis, and Move keeps it turned to m_thrustAngle when no aim
 * is given.
 */
#include "ragdoll/weapons/sword.hpp"

#include "engine/sound/sound_manager.hpp"

namespace game {

void Sword::Move(Vec2 directionNormalized) {
    HandWeapon_OneWeapon::Move(directionNormalized);
    if (directionNormalized != Vec2(0)) {
        m_thrustAngle = engine::AngleOf(directionNormalized);
    } else if (m_simulation.IsExecuting()) {
        TurnByMuscle(*rigidbody2D, muscleForce, m_thrustAngle);
    }
}

void Sword::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    // The times are copied here, so later changes to coolDown or duration don't reach the timer.
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Sword::StartThrust},
                                   .onEnd = {this, [this] { vfxSkill->Stop(); }},
                                   .displays = {effectProgressor}});
}

void Sword::OnFrame() {
    m_simulation.Advance(Time::Delta());
    if (m_simulation.IsExecuting()) rigidbody2D->AddForce(Vec2(GetTransform().Right()) * skillForce);
}

void Sword::StartThrust() {
    // Without this, a thrust fired with no aim would turn to the angle of some earlier aim.
    m_thrustAngle = rigidbody2D->Rotation();
    vfxSkill->Play();
    engine::SoundManager::Play(sfxSkill);
}

}  // namespace game
