/*
 * Drives the arm muscles towards fixed angles on each physics step and disables itself as soon as
 * the hands have a direction. A fighter that faces left has its arms turned over once at the
 * start, and its angles mirrored afterwards.
 */
#include "ragdoll/control/ragdoll_guard.hpp"

#include "engine/physics/joints.hpp"

namespace game {
namespace {

constexpr Vec2 kRaised{-15, 55};
constexpr Vec2 kOnHip{-140, -70};

bool IsArmOrHeld(const engine::Body& body) {
    const auto part = body.GetObject().Get<RagdollPart>();
    if (part) return part->id.starts_with("arm") || part->id.starts_with("hand");
    // A body that is no ragdoll part counts as held if it is dynamic.
    return body.type == engine::BodyType::Dynamic;
}

}  // namespace

void RagdollGuard::OnStart() {
    if (facing->Side() > 0) return;
    // Swinging over would catch the floor or a ledge, so the arms and all that they hold start on the other side.
    const SceneObject& arm = facing->handController->upperRightHand->GetObject();
    const Vec2 shoulder = arm.transform.ToWorld().Point(arm.Get<engine::Joint>()->anchor);
    for (const auto& body : GetObject().GetAllInChildren<engine::Body>()) {
        if (!IsArmOrHeld(*body)) continue;
        // Reflects through the shoulder: with the shoulder at (10, 20), a body at (13, 16) goes to
        // (7, 24). Together with the half turn below, this moves the whole arm as one rigid piece,
        // so its joints still fit.
        body->SetPosition(2.0f * shoulder - body->Position());
        body->SetRotation(body->Rotation() + 180);
    }
}

void RagdollGuard::OnPhysicsStep() {
    const HandController& hands = *facing->handController;
    if (hands.direction != Vec2(0)) return SetEnabled(false);
    Hold(*hands.upperRightHand, *hands.lowerRightHand, kRaised);
    Hold(*hands.upperLeftHand, *hands.lowerLeftHand, hands.useLeftHand ? kRaised : kOnHip);
}

void RagdollGuard::Hold(const RagdollPart& upper, const RagdollPart& lower, Vec2 angles) const {
    // Mirrors left and right: the raised pose (-15, 55) becomes (195, 125).
    if (facing->Side() < 0) angles = 180.0f - angles;
    upper.ApplyMuscle(force, angles.x);
    lower.ApplyMuscle(force, angles.y);
}

}  // namespace game
