/*
 * Each frame turns the wanted direction into an angle and drives the arms in use toward it, then
 * lets the shake act on the lower arm. The direction persists until MoveHand changes it.
 * ControllHand2 is an alternative that OnFrame does not use.
 */
#include "ragdoll/control/hand_controller.hpp"

#include "ragdoll/body/angles.hpp"

namespace game {

void HandController::ControllHand(const RagdollPart& upperHand, const RagdollPart& lowerHand, float targetAngel) const {
    // The test reads the direction field, not targetAngel, so a caller must pass the angle of that
    // same direction.
    if (IsArmOnAim(upperHand.GetObject(), direction)) {
        upperHand.ApplyMuscle(force, targetAngel);
        lowerHand.ApplyMuscle(force, targetAngel);
    } else {
        upperHand.ApplyMuscle(2 * force, targetAngel);
    }
}

void HandController::ControllHand2(const RagdollPart& upperHand, const RagdollPart& lowerHand,
                                   Vec2 directionMove) const {
    const Vec2 upper = upperHand.GetTransform().Right();
    const Vec2 lower = lowerHand.GetTransform().Right();
    // With the aim at 0 degrees, an upper arm at 20 and a lower one at -30 lie on different sides,
    // so the lower one heads for 20. At 20 and 50 both head for 0.
    const bool sameSide = (engine::Cross(upper, directionMove) >= 0) == (engine::Cross(lower, directionMove) >= 0);
    upperHand.ApplyMuscle(force, directionMove);
    lowerHand.ApplyMuscle(force, sameSide ? directionMove : upper);
}

void HandController::NoiseHand(engine::Body& body, double& timePoint, Vec2 directionMove) const {
    if (Time::Now() <= timePoint) return;
    const float side = Random::Range(0, 2) == 1 ? 1 : -1;
    // A force of 100 gives a kick of 170 to 210.
    const float strength = Random::Range(0.0f, 0.4f * force) + 1.7f * force;
    body.AddForce(engine::Perpendicular(directionMove) * side * strength, engine::ForceMode::Impulse);
    timePoint = Time::Now() + Random::Range(0.2f, 0.35f);
}

void HandController::OnFrame() {
    // A zero vector has no angle to aim at, so the arms get neither muscle nor shake.
    if (direction == Vec2(0)) return;
    const float target = engine::AngleOf(direction);
    if (useLeftHand) {
        ControllHand(*upperLeftHand, *lowerLeftHand, target);
        NoiseHand(lowerLeftHand->rigidbody2D(), m_timePointNoiseLeftHand, direction);
    }
    if (useRightHand) {
        ControllHand(*upperRightHand, *lowerRightHand, target);
        NoiseHand(lowerRightHand->rigidbody2D(), m_timePointNoiseRightHand, direction);
    }
}

}  // namespace game
