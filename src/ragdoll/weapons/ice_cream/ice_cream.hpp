#pragma once

#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill throws a snowflake, from which an ice mountain grows.
class IceCream final : public HandWeapon_OneWeapon_OneHand {
public:
    float skillCoolDown = 5;  ///< Seconds.
    Template snowFlakesTemplate;
    Ref<EffectProgressor> skillProgressor;
    Ref<SceneObject> firePoint;
    float fireForce = 0;  ///< The snowflake's speed.
    engine::SoundEntry launchSfx;

    void UseSkill(Vec2 direction) override;

private:
    void OnCreate() override;
    void OnFrame() override { m_skillSimulation.Advance(Time::Delta()); }

    void Throw();

    ExecuteAndCooldownSimulation m_skillSimulation;
    Vec2 m_skillDirection{0};
};

}  // namespace game
