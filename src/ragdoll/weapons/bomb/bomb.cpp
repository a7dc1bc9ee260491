/*
 * UseSkill stores the aim and starts a timer, which calls Throw at its start and Rearm when it is
 * ready again. The active icon is the only record of which bomb is in hand: Rearm picks it and
 * Throw reads it.
 */
#include "ragdoll/weapons/bomb/bomb.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/bomb/bomb_through.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void Bomb::UseSkill(Vec2 direction) {
    m_skillDirection = engine::Normalized(direction);
    m_simulation.StartExecute();
}

void Bomb::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation =
        MakeSkillTimer({.coolDown = coolDown, .onStart = {this, &Bomb::Throw}, .onReady = {this, &Bomb::Rearm}});
}

void Bomb::Throw() {
    // Read before both icons go dark, since the prefab and the starting point depend on it.
    const bool special = bombSpecialIcon->IsActiveSelf();
    bombNormalIcon->SetActive(false);
    bombSpecialIcon->SetActive(false);
    colliderNormalAttack->SetEnabled(false);

    const engine::Transform& icon = (special ? bombSpecialIcon : bombNormalIcon)->transform;
    const Template& prefab = special ? bombSpecialThroughPrefab : bombNormalThroughPrefab;
    const BombThrough& bomb = *prefab.InstantiateAt(icon.Position2D(), icon.Angle()).Get<BombThrough>();
    // The factor of mass makes throughForce a speed: at mass 2, 30 gives an impulse of 60, and 60
    // / 2 = 30.
    bomb.rigidbody->AddForce(m_skillDirection * throughForce * bomb.rigidbody->mass, engine::ForceMode::Impulse);
    bomb.explosionRange->AddIgnoreDamage(RagdollPartManagerSetuped()->GetObject());
    SpareWielder(*this, *bomb.collider);
    engine::SoundManager::Play(sfxSkill);
}

void Bomb::Rearm() {
    // At a rate of 10, rolls below 10 out of 100 are special; at 0 none are.
    const bool special = Random::Range(0.0f, 100.0f) < bombSpecialRate;
    bombSpecialIcon->SetActive(special);
    bombNormalIcon->SetActive(!special);
    colliderNormalAttack->SetEnabled(true);  // The owner still ignores it.
}

}  // namespace game
