/*
 * Fans each steering command out to the hands, the legs' movement, the animation, the jump and the
 * current weapon. One flag gates all of them, and once it is cleared further commands are dropped
 * silently.
 */
#include "ragdoll/control/ragdoll_controller.hpp"

#include "ragdoll/control/hand_controller.hpp"
#include "ragdoll/control/jump_controller.hpp"
#include "ragdoll/control/movement_controller.hpp"
#include "ragdoll/control/ragdoll_animation_controller.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"

namespace game {

void RagdollController::Move(Vec2 directionNormalized) const {
    if (!m_active) return;
    handController->MoveHand(directionNormalized);
    movementController->Move(directionNormalized);
    ragdollAnimationController->UpdateMoveAnimation(directionNormalized);
    weaponManager->currentWeapon->Move(directionNormalized);
}

void RagdollController::ChargeJump(Vec2 jumpDirectionNormalized) const {
    if (m_active) jumpController->ChargeJump(jumpDirectionNormalized);
}

void RagdollController::UseWeaponSkill(Vec2 direction) const {
    if (m_active) weaponManager->currentWeapon->UseSkill(direction);
}

void RagdollController::DeactiveController() {
    // Has to come before the flag is cleared, because Move then returns early and parts that store
    // their direction, such as the animation, would keep the last one.
    Move(Vec2(0));
    m_active = false;
}

}  // namespace game
