/*
 * Fastens weapons to a fighter's forearms and turns them to the aim. The setup methods look up the
 * arms by id, connect the joints to the lower ones and remember the upper ones that Move has to
 * wait for. Until an upper arm is set, a weapon turns without waiting.
 */
#include "ragdoll/weapons/hand_weapon.hpp"

#include <stdexcept>

#include "ragdoll/body/angles.hpp"

namespace game {
namespace {

// A missing part stops the setup with an exception, so callers use the result without a check.
RagdollPart& RequirePart(RagdollPartManager& fighter, const std::string& id) {
    const Ref<RagdollPart> part = fighter.GetPartById(id);
    if (!part) throw std::invalid_argument("Cannot found ragdoll part with id: " + id);
    return *part;
}

/// Also lays the joint's object into the hand, so that the first step doesn't yank it there from wherever it was made.
void PutInHand(engine::Joint& joint, const RagdollPart& forearm) {
    joint.connectedBody = forearm.rigidbody2D();
    // With no anchor on the forearm there is no hand point to aim for, so the object is connected
    // but stays where it is.
    if (!joint.connectedAnchor) return;
    engine::Transform& held = joint.GetTransform();
    // The angle has to come first, because the anchor's offset below is worked out with the turned
    // transform.
    held.SetAngle(forearm.GetTransform().Angle());
    const Vec2 hand = forearm.GetTransform().ToWorld().Point(*joint.connectedAnchor);
    // Puts the anchor, not the object's origin, on the hand: with the hand at (4, 2) and a world
    // offset of (1, 0), the object goes to (3, 2).
    held.SetPosition(hand - held.ToWorld().Vector(joint.anchor));
}

bool MayTurn(const Ref<SceneObject>& upperArm, Vec2 aim) {
    // A zero aim has no angle to turn to, so it leaves the weapon to swing freely.
    return aim != Vec2(0) && (!upperArm || IsArmOnAim(*upperArm, aim));
}

}  // namespace

void HandWeapon_OneWeapon::Move(Vec2 directionNormalized) {
    if (!MayTurn(transformMustWaitRotation, directionNormalized)) return;
    TurnByMuscle(*rigidbody2D, muscleForce, engine::AngleOf(directionNormalized));
}

void HandWeapon_OneWeapon::HoldInRightHand(RagdollPartManager& ragdollPartManager, engine::Joint& joint) {
    PutInHand(joint, RequirePart(ragdollPartManager, RagdollPartLibrary::armRightLower));
    transformMustWaitRotation = RequirePart(ragdollPartManager, RagdollPartLibrary::armRightUpper).GetObject();
}

void HandWeapon_OneWeapon_TwoHand::ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    HoldInRightHand(ragdollPartManager, *jointConnectToRightHand);
    jointConnectToLeftHand->connectedBody =
        RequirePart(ragdollPartManager, RagdollPartLibrary::armLeftLower).rigidbody2D();
    // The result is dropped, since Move waits for the right arm alone. The call still makes a
    // fighter without this part fail here.
    RequirePart(ragdollPartManager, RagdollPartLibrary::armLeftUpper);
}

void HandWeapon_TwoWeapon::Move(Vec2 directionNormalized) {
    const auto turn = [&](engine::Body& body, const Ref<SceneObject>& upperArm) {
        if (!MayTurn(upperArm, directionNormalized)) return;
        // The offset is drawn anew for each hand on each call: an aim of 90 gives a target between
        // 80 and 100.
        TurnByMuscle(body, muscleForce, engine::AngleOf(directionNormalized) + Random::Range(-10.0f, 10.0f));
    };
    turn(*weaponRbLeftHand, transformMustWaitRotationForLeftWeapon);
    turn(*weaponRbRightHand, transformMustWaitRotationForRightWeapon);
}

void HandWeapon_TwoWeapon::ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    using namespace RagdollPartLibrary;
    transformMustWaitRotationForRightWeapon = RequirePart(ragdollPartManager, armRightUpper).GetObject();
    PutInHand(*weaponJointRightHand, RequirePart(ragdollPartManager, armRightLower));
    transformMustWaitRotationForLeftWeapon = RequirePart(ragdollPartManager, armLeftUpper).GetObject();
    PutInHand(*weaponJointLeftHand, RequirePart(ragdollPartManager, armLeftLower));
}

}  // namespace game
