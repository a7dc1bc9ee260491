/*
 * Gives the legs a hidden skeleton to imitate. An animator poses its thigh and shin bones from the
 * move parameter, and a CopyAnimationToRagdollPart on each leg part has the matching bone as its
 * target. The parts must exist first, so AddFighterBody has to run before AddFighterRig.
 */
#include "content/fighter/fighter_rig.hpp"

#include <array>

#include "ragdoll/body/muscle_drivers.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/control/ragdoll_animation_controller.hpp"

namespace game {
namespace {

constexpr float kStridesPerSecond = 1.5f;
constexpr float kStanceAngle = 17;
constexpr float kThighSwing = 25;
constexpr float kLeastKneeBend = 15;
constexpr float kKneeLift = 28;

struct RigLeg {
    Ref<SceneObject> thigh;
    Ref<SceneObject> shin;
    float side;  ///< 1 or -1: the two are half a stride apart.

    /// Blends from standing with the feet apart, at `move` 0, to a full stride either way.
    void Pose(float time, float move) const {
        // Multiplying by side turns the phase by half a circle, so one thigh is forward while the
        // other is back. At move 1 and time 0.25 the thighs are at 25 and -25 degrees.
        const Vec2 phase = engine::DirectionOf(360 * time) * side;
        // The stance fades out as the stick is pushed: 17 degrees to either side at move 0, 8.5 at
        // 0.5 and none at 1.
        const float stance = (1 - std::abs(move)) * side * kStanceAngle;
        thigh->transform.SetLocalAngle(move * kThighSwing * phase.y + stance);
        // The knee bends against the direction of travel, and further while the thigh swings
        // forward. At move 1 and time 0 one shin is at -(15 + 28) = -43 degrees and the other at
        // -15. At move 0 both are straight.
        shin->transform.SetLocalAngle(-move * (kLeastKneeBend + kKneeLift * std::max(phase.x, 0.0f)));
    }
};

SceneObject& AddBone(SceneObject& parentBone, const RagdollPart& part, const RagdollPart& parentPart) {
    SceneObject& bone = parentBone.AddChild("Rig " + part.id);
    auto& muscle = part.GetObject().Add<CopyAnimationToRagdollPart>();
    muscle.target = bone;
    muscle.parentOfThisPart = parentPart.GetObject();
    return bone;
}

RigLeg AddLeg(SceneObject& rig, RagdollPartManager& parts, const std::string& name, float side) {
    // The names must match the ids given in the fighter's body, as in "leg left upper", because
    // the result is used without a check.
    const RagdollPart& upper = *parts.GetPartById(name + " upper");
    SceneObject& thigh = AddBone(rig, upper, parts.BodyPart());
    // Braced values are evaluated from left to right, so the thigh's bone is in place before the
    // shin's is hung under it.
    return {thigh, AddBone(thigh, *parts.GetPartById(name + " lower"), upper), side};
}

}  // namespace

engine::Animator& AddFighterRig(SceneObject& root) {
    RagdollPartManager& parts = *root.Get<RagdollPartManager>();
    SceneObject& rig = root.AddChild("Rig");
    const std::array legs{AddLeg(rig, parts, "leg left", -1), AddLeg(rig, parts, "leg right", 1)};

    auto& animator = rig.Add<engine::Animator>();
    // One cycle lasts 1 / 1.5, about 0.67 seconds. The legs are captured by copy because the local
    // array ends with this function, while the animator outlives the call and is captured by
    // reference.
    animator.states.push_back({"Walk", 1 / kStridesPerSecond, true, [&animator, legs](float time, float) {
                                   const float move = animator.GetFloat(RagdollAnimationController::kMoveParameter);
                                   for (const RigLeg& leg : legs) leg.Pose(time, move);
                               }});
    return animator;
}

}  // namespace game
