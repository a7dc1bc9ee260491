#include "ragdoll/control/ragdoll_guard.hpp"

namespace game {
namespace {

constexpr Vec2 kRaised{-15, 55};
constexpr Vec2 kOnHip{-130, -65};

}  // namespace

void RagdollGuard::OnPhysicsStep() {
    const HandController& hands = *facing->handController;
    if (hands.direction != Vec2(0)) return SetEnabled(false);
    Hold(*hands.upperRightHand, *hands.lowerRightHand, kRaised);
    Hold(*hands.upperLeftHand, *hands.lowerLeftHand, hands.useLeftHand ? kRaised : kOnHip);
}

void RagdollGuard::Hold(const RagdollPart& upper, const RagdollPart& lower, Vec2 angles) const {
    if (facing->Side() < 0) angles = 180.0f - angles;
    // The shorter way to the other side would be through the floor.
    const float upperNow = upper.rigidbody2D().Rotation();
    if (upperNow < 90 && angles.x > 180) angles = Vec2(135);
    upper.ApplyMuscle(force, angles.x);
    lower.ApplyMuscle(force, angles.y);
}

}  // namespace game
