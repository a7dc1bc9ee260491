#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill thrusts it along its blade, dragging the fighter after it.
class Sword final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;  ///< Seconds.
    float duration = 2;  ///< Seconds.
    float skillForce = 30;
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::ParticleSystem> vfxSkill;
    engine::SoundEntry sfxSkill;

    /// A player fires the skill by letting go of the stick, so a thrust without an aim holds its line.
    void Move(Vec2 directionNormalized) override;
    void UseSkill(Vec2) override { m_simulation.StartExecute(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartThrust();

    ExecuteAndCooldownSimulation m_simulation;
    float m_thrustAngle = 0;
};

}  // namespace game
