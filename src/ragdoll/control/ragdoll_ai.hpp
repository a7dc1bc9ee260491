#pragma once

#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/control/ragdoll_controller.hpp"

namespace game {

/// The computer opponent: walks up to its target, swings at it, and fires its skill every few seconds.
class RagdollAI final : public Component {
public:
    Ref<RagdollPartManager> ragdollPartManager;
    Ref<RagdollController> ragdollController;
    Ref<RagdollPartManager> target;

private:
    void OnStart() override { StartRoutine(MeleeWeapon_UseSkillDelay()); }
    void OnFrame() override { MeleCombat(); }

    void MeleCombat();
    void CheckAndMoveToTarget();
    void CheckAndStartCombat();
    bool SeesHazard(float ahead) const;
    Vec2 ToTarget() const { return target->BodyPoint() - ragdollPartManager->BodyPoint(); }

    Routine MeleeCombat_UpDown();
    Routine MeleeCombat_Roll();
    Routine MeleeWeapon_UseSkillDelay();

    Vec2 m_direction{0};
    RoutineHandle m_routineMeleeCombatCurrent;
    double m_lastTimeStartCombat = -999;
    float m_offetDirectionAngel = 0;  ///< Turns the aim off the line to the target, which is what swings the weapon.
    float m_minTimeForMeleeCombat = 2;
    bool m_firstCombat = true;
};

}  // namespace game
