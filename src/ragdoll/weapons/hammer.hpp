#pragma once

#include "engine/effects/trail_renderer.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill whirls it round by pushing the head sideways: overhand, toward the side that it faced at the start.
class Hammer final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;  ///< Seconds.
    float duration = 2;  ///< Seconds.
    float skillForce = 30;
    Ref<SceneObject> pointAddForce;
    float maxVelocity = 100;
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::TrailRenderer> trailSkill;
    engine::SoundEntry sfxSkill;

    void UseSkill(Vec2 direction) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartSpin();

    ExecuteAndCooldownSimulation m_simulation;
    bool m_reverseRotation = false;
};

}  // namespace game
