#pragma once

#include "ragdoll/weapons/gun/gun_bullets.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Shoots by itself while the stick is pushed at least halfway. Its skill is a spread of three heavier bullets.
class Gun final : public HandWeapon_OneWeapon_OneHand {
public:
    float normalFireSpeed = 1;  ///< Shots a second.
    Ref<SceneObject> gunBarrel;
    Template bulletNormalTemplate;
    Template bulletSkillTemplate;
    float coolDown = 5;  ///< Seconds.
    float duration = 2;  ///< Seconds in which the display drains.
    Ref<EffectProgressor> effectProgressor;
    engine::SoundEntry sfxFireNormal;
    engine::SoundEntry sfxFireSkill;

    void Move(Vec2 directionNormalized) override;
    void UseSkill(Vec2 direction) override;

    void FireNormal() const;
    void FireSkill() const;
    GunBulletNormal& InstantiateNormalBullet() const;
    GunBulletSkill& InstantiateSkillBullet() const { return *Load(bulletSkillTemplate).Get<GunBulletSkill>(); }

private:
    void OnCreate() override;
    void OnFrame() override { m_simulation.Advance(Time::Delta()); }

    SceneObject& Load(const Template& bulletTemplate) const;

    ExecuteAndCooldownSimulation m_simulation;
    double m_lastTimeFirenNormal = 0;
};

}  // namespace game
