#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill hurls the whole fighter along the stick, as hard as that was pushed. Only every second dash has to cool
/// down.
class Dagger final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;  ///< Seconds.
    float duration = 2;  ///< Seconds.
    float skillStartVelocity = 50;
    float skillEndVelocity = 30;
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::ParticleSystem> vfxSkill;
    engine::SoundEntry sfxSkill;

    void UseSkill(Vec2 direction) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void StartDash();
    void EndDash();
    void SetSpeed(float speed) const;

    ExecuteAndCooldownSimulation m_simulation;
    Vec2 m_skillDirection{0};
    double m_lastTimeEndExecute = -999;
    int m_skillTurn = 0;
};

}  // namespace game
