/*
 * A jump is charged by calling ChargeJump in each frame while the fighter has a foothold. Each
 * successful call sets a flag that OnAfterFrame consumes, and a frame without one drops the
 * charge, so the call must come before that step.
 */
#include "ragdoll/control/jump_controller.hpp"

#include <utility>

#include "ragdoll/body/angles.hpp"

namespace game {

bool JumpController::ChargeJump(Vec2 jumpDirectionNormalized) {
    if (!m_ragdollPartManager->IsTouchingEnvironment() || Time::Now() - m_lastTimeJump < coolDown) return false;
    m_calledChargeJumpSuccess = true;
    // The jump comes on the call after the charge fills: with a chargeTime of 2 and frames of 0.5
    // s, four calls fill it and the fifth jumps.
    if (m_chargedTime < chargeTime) {
        m_chargedTime += Time::Delta();
    } else {
        m_chargedTime = 0;
        m_lastTimeJump = Time::Now();
        Jump(jumpDirectionNormalized);
    }
    return true;
}

void JumpController::Jump(Vec2 directionNormalized) const {
    if (jumpVariant == 0) Jump_1(directionNormalized);
    if (jumpVariant == 1) Jump_2(directionNormalized);
}

void JumpController::Jump_1(Vec2 directionNormalized) const {
    m_ragdollPartManager->AddForceToAllPart(jumpForceTotal / PartCount() * directionNormalized,
                                            engine::ForceMode::Impulse);
}

void JumpController::Jump_2(Vec2 directionNormalized) const {
    for (const auto& part : m_ragdollPartManager->listPart) {
        engine::Body& body = part->rigidbody2D();
        const Vec2 share = directionNormalized * body.mass / PartCount();
        const Vec2 jump = jumpForceTotal * share;
        const Vec2 sum = jump + body.Velocity();
        const float shortfall = 1 - engine::InverseLerp(0, glm::length(jump), glm::length(sum));
        // A part whose motion already agrees with the jump gets no extra. With a jump of (0, 10)
        // and a velocity of (0, -6) the sum is (0, 4): the angle is 0, the shortfall 0.6, and so
        // 0.6 of the steering is added.
        const float correction = engine::Clamp01(AngleBetween(jump, sum) / 90 + shortfall);
        body.AddForce(jump + steering * share * correction, engine::ForceMode::Impulse);
    }
}

void JumpController::OnFrame() {
    if (!m_ragdollPartManager->IsTouchingEnvironment()) m_chargedTime = 0;
    onChargeProgessChanged.Invoke(ChargeProgress());
}

void JumpController::OnAfterFrame() {
    if (!std::exchange(m_calledChargeJumpSuccess, false)) m_chargedTime = 0;
}

}  // namespace game
