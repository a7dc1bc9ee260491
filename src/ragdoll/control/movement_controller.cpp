/*
 * Every physics step works out one force from the wanted direction and the present motion, then
 * shares it between upper and lower parts.
 */
#include "ragdoll/control/movement_controller.hpp"

#include "ragdoll/body/angles.hpp"

namespace game {

float MovementController::CalculateSteeringForce() const {
    // With a steering of 5, moving at right angles to the wanted direction adds 2.5, and standing
    // still adds nothing.
    return steering * AngleBetween(m_ragdollPartManager->OverAllVelocity(), moveDirection) / 180;
}

Vec2 MovementController::CalculateFinalForce() const {
    // Negative when the torso moves against the wanted side, so the speed limit never stops a
    // fighter from braking or turning round.
    const float speedAhead = m_ragdollPartManager->BodyVelocity().x * (moveDirection.x >= 0 ? 1.0f : -1.0f);
    const float forceX = speedAhead > maxSpeedX ? 0 : CalculateSteeringForce() + moveForce;
    return Vec2(forceX, moveForce) * moveDirection;
}

void MovementController::OnPhysicsStep() {
    const Vec2 force = CalculateFinalForce();
    const bool grounded = m_ragdollPartManager->IsTouchingEnvironment();
    for (const auto& part : listPartAddForceUpper) part->rigidbody2D().AddForce(grounded ? force : 2.0f * force);
    for (const auto& part : listPartAddForceLower) part->rigidbody2D().AddForce(grounded ? 2.0f * force : force);
}

}  // namespace game
