#pragma once

#include "ragdoll/weapons/flail/flail_ball.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// The handle of a ball on a chain. Its skill sets off a blast at the ball, and holds the ball there for a while.
class Flail final : public HandWeapon_OneWeapon_OneHand {
public:
    float coolDown = 5;        ///< Seconds.
    float duration = 2;        ///< Seconds.
    Ref<FlailBall> flailBall;  ///< A child until the first run.
    Ref<EffectProgressor> effectProgressor;
    Ref<engine::LineRenderer> line;

    void Move(Vec2 directionNormalized) override;
    void UseSkill(Vec2) override { m_simulation.StartExecute(); }
    void OnOwnerTeleported() override { flailBall->JumpTo(RagdollPartManagerSetuped()->BodyPoint()); }
    /// Only the ball's.
    std::vector<Ref<engine::Collider>> GetListWeaponCollider() const override;

private:
    void OnCreate() override;
    void OnStart() override { flailBall->GetObject().SetParent(nullptr); }
    void OnFrame() override;
    void OnDestroy() override;
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override;

    void Blast();

    ExecuteAndCooldownSimulation m_simulation;
};

}  // namespace game
