/*
 * Lets a dragon fly for the skill's duration and steers it by the aim. Move records the aim,
 * OnFrame passes it on while the timer is executing, and the timer calls Release and Recall at the
 * two ends. The same dragon serves every flight, so it is shown and hidden, not made anew.
 */
#include "ragdoll/weapons/katana/katana.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void Katana::Move(Vec2 directionNormalized) {
    HandWeapon_OneWeapon::Move(directionNormalized);
    // The base may skip its turn for a zero aim or a lagging arm, but the dragon gets the aim
    // either way.
    m_moveDirection = directionNormalized;
}

void Katana::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Katana::Release},
                                   .onEnd = {this, &Katana::Recall},
                                   .displays = {effectProgressor}});
}

void Katana::OnFrame() {
    m_simulation.Advance(Time::Delta());
    if (m_simulation.IsExecuting()) dragon->Move(m_moveDirection);
}

void Katana::OnDestroy() {
    // Once released, the dragon is no longer a child and would outlive the katana.
    if (dragon) dragon->GetObject().Destroy();
}

void Katana::Release() {
    SceneObject& object = dragon->GetObject();
    // Detached, so that swinging the blade doesn't drag the dragon about.
    object.SetParent(nullptr);
    // A player fires by letting go of the stick, so there may be no direction left but the blade's.
    object.transform.SetAngle(m_moveDirection == Vec2(0) ? GetTransform().Angle() : engine::AngleOf(m_moveDirection));
    object.transform.SetPosition(launchPoint->transform.Position());
    // Shown only after it is turned and placed, so it doesn't appear where the last flight ended.
    object.SetActive(true);
    dragon->Move(m_moveDirection);
    SpareWielder(*this, *dragon->collider2D);
    vfxSkill->Play();
    engine::SoundManager::Play(sfxSkill);
}

void Katana::Recall() {
    dragon->GetObject().SetActive(false);
    vfxSkill->Stop();
}

}  // namespace game
