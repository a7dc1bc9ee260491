#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/katana/dragon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill lets a dragon loose, which the stick steers.
class Katana final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;  ///< Seconds.
    float duration = 2;  ///< Seconds.
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::ParticleSystem> vfxSkill;
    Ref<Dragon> dragon;  ///< A child until its first flight.
    Ref<SceneObject> launchPoint;
    engine::SoundEntry sfxSkill;

    void Move(Vec2 directionNormalized) override;
    void UseSkill(Vec2) override { m_simulation.StartExecute(); }

private:
    void OnCreate() override;
    void OnStart() override { dragon->GetObject().SetActive(false); }
    void OnFrame() override;
    void OnDestroy() override;

    void Release();
    void Recall();

    ExecuteAndCooldownSimulation m_simulation;
    Vec2 m_moveDirection{0};
};

}  // namespace game
