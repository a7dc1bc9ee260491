#pragma once

#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/screpter/screpter_bullets.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// Holds one of three spells, drawn at random and shown at its head. Each is cast along the sceptre, and brings its own
/// cooldown.
class Screpter final : public HandWeapon_OneWeapon_OneHand {
public:
    enum class SkillType { Wall, Boom, Teleport };

    Ref<SceneObject> screpterHead;
    Ref<SceneObject> trailWhite;  ///< Shown from a cast to the end of its cooldown.
    Ref<ScrepterBulletWall> bulletWall;
    Ref<ScrepterBulletBoom> bulletBoom;
    Ref<ScrepterBulletTeleport> bulletTeleport;
    SkillType skillType = SkillType::Wall;

    void UseSkill(Vec2) override { m_simulation.StartExecute(); }

    void RandomSkillType() { skillType = static_cast<SkillType>(Random::Range(0, 3)); }
    /// Shows that type's bullet alone, and brings all three to the head.
    void ActiveSkill(SkillType type) const;
    void UseSkillWall();
    void UseSkillBoom();
    void UseSkillTeleport();

private:
    void OnCreate() override;
    void OnFrame() override { m_simulation.Advance(Time::Delta()); }
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override;

    void Cast();
    void Reload();

    ExecuteAndCooldownSimulation m_simulation;
};

}  // namespace game
