#pragma once

#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// A club until its skill throws it. The hand is then empty until the next bomb comes, now and then a special one.
class Bomb final : public HandWeapon_OneWeapon_OneHand {
public:
    Ref<engine::Collider> colliderNormalAttack;
    float coolDown = 5;          ///< Seconds.
    float throughForce = 30;     ///< The speed of the throw.
    float bombSpecialRate = 10;  ///< Percent.
    Ref<SceneObject> bombNormalIcon;
    Ref<SceneObject> bombSpecialIcon;
    Template bombNormalThroughPrefab;
    Template bombSpecialThroughPrefab;
    engine::SoundEntry sfxSkill;

    void UseSkill(Vec2 direction) override;

private:
    void OnCreate() override;
    void OnFrame() override { m_simulation.Advance(Time::Delta()); }

    void Throw();
    void Rearm();

    ExecuteAndCooldownSimulation m_simulation;
    Vec2 m_skillDirection{0};
};

}  // namespace game
