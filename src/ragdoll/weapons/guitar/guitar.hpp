#pragma once

#include "ragdoll/weapons/guitar/guitar_bullets.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Its skill opens one of three areas, which moves along with it. The next one is drawn at random and told by colour.
class Guitar final : public HandWeapon_OneWeapon_OneHand {
public:
    enum class SkillType { Up, Push, Slow };

    float coolDown = 4;  ///< Seconds.
    float duration = 3;  ///< Seconds.
    Ref<SceneObject> gunHead;
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::ClippedSprite> spriteRendererProgress;
    Color bulletUpProgressColor{0, 1, 0, 1};
    Color bulletPushProgressColor{1, 0, 0, 1};
    Color bulletSlowProgressColor{1, 0, 1, 1};
    Template bulletUpTemplate;
    Template bulletPushTemplate;
    Template bulletSlowTemplate;
    SkillType skillType = SkillType::Up;

    void UseSkill(Vec2 direction) override;
    void RandomSkillType();

private:
    void OnCreate() override;
    void OnStart() override { RandomSkillType(); }
    void OnFrame() override;

    void OpenArea();
    SceneObject& Open(const Template& area) const;
    void AimPushArea() const;

    ExecuteAndCooldownSimulation m_simulation;
    Vec2 m_skillDirection{0};
    Ref<SceneObject> m_guitarBulletPush;
};

}  // namespace game
