#pragma once

#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Draws and shoots by itself for as long as it is aimed. Its skill is one big arrow along the last aim.
class Bow final : public HandWeapon_OneWeapon_OneHand {
public:
    float normalFireForce = 0;  ///< An impulse.
    Template arrowNormalPrefab;
    float normalFireCooldown = 1;        ///< Seconds.
    Ref<SceneObject> diemKhongCangCung;  ///< Where the string rests, and arrows start.
    Ref<SceneObject> diemCangCung;       ///< Where the string is at full draw.
    float skillCoolDown = 5;             ///< Seconds.
    Template arrowBigPrefab;
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::LineRenderer> dayCung;  ///< The string, in its own space. Point 1 is its middle.
    engine::SoundEntry launchShortSfx;
    engine::SoundEntry launchSfx;

    void Move(Vec2 directionNormalized) override;
    void UseSkill(Vec2) override { m_skillSimulation.StartExecute(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override;

    void DrawString(float progress);
    void Shoot();
    void ShootBigArrow();
    SceneObject& Nock(const Template& arrow) const;
    void PutStringAt(const SceneObject& point) const;

    Ref<RagdollPart> m_leftHandPart;
    Vec2 m_moveDirection{0};
    ExecuteAndCooldownSimulation m_normalFireSimulation;
    ExecuteAndCooldownSimulation m_skillSimulation;
};

}  // namespace game
