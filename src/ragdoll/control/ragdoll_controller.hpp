#pragma once

#include "core/prelude.hpp"

namespace game {

class HandController;
class JumpController;
class MovementController;
class RagdollAnimationController;
class WeaponManager;

/// What a player or the computer steers a fighter through.
class RagdollController final : public Component {
public:
    Ref<HandController> handController;
    Ref<JumpController> jumpController;
    Ref<MovementController> movementController;
    Ref<RagdollAnimationController> ragdollAnimationController;
    Ref<WeaponManager> weaponManager;

    bool active() const { return m_active; }

    /// Walks and aims. To be called once a frame.
    void Move(Vec2 directionNormalized) const;
    void ChargeJump(Vec2 jumpDirectionNormalized) const;
    void UseWeaponSkill(Vec2 direction) const;
    /// Lets go of the stick, and obeys nothing ever again.
    void DeactiveController();

private:
    bool m_active = true;
};

}  // namespace game
