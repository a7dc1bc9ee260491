/*
 * Builds the fighter as a set of physics bodies held together by hinges. AddPart makes one body
 * with its collider, sprites and damage components and lists it in the root's managers, and
 * AddLimb joins such a part to a parent part. AddFighterBody starts with the torso, hangs the
 * head, legs and arms on it, and at the end stops the parts from colliding with each other.
 * Positions are in the root's space, with the ground at a height of 0.
 */
#include "content/fighter/fighter_body.hpp"

#include <fmt/format.h>

#include "content/fighter/fighter_layout.hpp"
#include "core/util/libraries.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joints.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/damage/damageable_mask.hpp"
#include "ragdoll/damage/ragdoll_part_take_damage_effect.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {
namespace {

using engine::Shape;

constexpr Vec2 kHips{0, 3.6f};
constexpr Vec2 kShoulders{0, 5.6f};
constexpr Vec2 kNeck{0, 6.1f};
// A forearm's origin is its middle, so the hand is half a segment away and the whole segment is 2
// * 0.75 = 1.5 long.
constexpr Vec2 kArmSegment = 2.0f * fighter::kHandOnForearm;
constexpr Vec2 kLegSegment{0, -1.6f};
// A limit of 0 stands for a free joint, not a locked one.
constexpr float kNoLimit = 0;
/// Weight and grip are all that stop a fighter once the stick is let go. With less it skates.
constexpr float kGravityScale = 1.4f;
constexpr float kFriction = 0.6f;
/// Deeper than pure red, so that a hit also shows on the coral, pink and orange fighters.
constexpr auto kHitFlash = engine::Color::Hex(0xc8102e);

struct PartSpec {
    std::string id;
    std::string art;
    Vec2 center;
    Shape shape;
    float mass;
    /// Far above what the shape would give: a muscle sets a part's spin, so inertia is its strength.
    float inertia;
    int outlineOrder = fighter::kOutlineOrder;
};

void AddGraphic(SceneObject& object, const PartSpec& spec) {
    const auto sprite = [&](const char* suffix) {
        return engine::Sprite(fmt::format("art/fighter/{}{}.svg", spec.art, suffix));
    };
    auto& graphic = object.Add<RagdollPartGraphic>();
    graphic.spriteRendererOutline = object.Add<engine::SpriteRenderer>(sprite("_outline"), spec.outlineOrder);
    // The fill goes one above its outline: 10 and 11 for most parts, 16 and 17 for the hands,
    // which so lie in front of a weapon at 14.
    graphic.spriteRenderer = object.Add<engine::SpriteRenderer>(sprite(""), spec.outlineOrder + 1);
    object.Parent()->Get<RagdollPartGraphicManager>()->listPartGraphic.emplace_back(graphic);
}

// The root must already carry RagdollPartManager and RagdollPartGraphicManager, as the part is
// added to the lists of both.
SceneObject& AddPart(SceneObject& root, const PartSpec& spec) {
    SceneObject& object = root.AddChild(spec.id, spec.center);
    object.tag = TagLibrary::BodyPart;
    auto& body = object.Add<engine::Body>();
    body.mass = spec.mass;
    body.inertia = spec.inertia;
    body.angularDrag = 2;
    body.gravityScale = kGravityScale;
    object.Add<engine::Collider>(spec.shape).friction = kFriction;

    auto& part = object.Add<RagdollPart>();
    part.id = spec.id;
    root.Get<RagdollPartManager>()->listPart.emplace_back(part);
    AddGraphic(object, spec);
    object.Add<DamageableMask>();
    object.Add<RagdollPartTakeDamageEffect>().effectColor = kHitFlash;
    return object;
}

/// `pivot` is in the root's space, and `limit` in degrees to either side.
SceneObject& AddLimb(SceneObject& parent, Vec2 pivot, float limit, const PartSpec& spec) {
    // Parts are siblings under the root and not nested, so the hinge alone ties a limb to its
    // parent. The parent must be a direct child of the root.
    SceneObject& object = AddPart(*parent.Parent(), spec);
    auto& hinge = object.Add<engine::HingeJoint>();
    hinge.connectedBody = parent.Get<engine::Body>();
    // Turns one pivot into the local space of both bodies, which are unrotated at this point. For
    // a lower arm the elbow is at (1.5, 5.6), the part's centre at (2.25, 5.6) and the upper arm's
    // at (0.75, 5.6), which gives anchors of (-0.75, 0) and (0.75, 0).
    hinge.anchor = pivot - spec.center;
    hinge.connectedAnchor = pivot - Vec2(parent.transform.LocalPosition());
    hinge.referenceAngle = 0;
    hinge.useLimits = limit != kNoLimit;
    hinge.lowerAngle = -limit;
    hinge.upperAngle = limit;
    return object;
}

// The side changes just the names. Both arms are built stretched out to the right, one on top of
// the other, and the legs likewise hang in one place.
void AddArm(SceneObject& torso, const std::string& side) {
    const Shape segment = Shape::Box({kArmSegment.x, 0.6f});
    const Vec2 elbow = kShoulders + kArmSegment;
    const Vec2 wrist = elbow + kArmSegment;
    // Wider elbows and wrists would jam a muscle that takes the shorter way.
    SceneObject& upper = AddLimb(torso, kShoulders, kNoLimit,
                                 {"arm " + side + " upper", "arm", elbow - kArmSegment / 2.0f, segment, 0.4f, 0.75f});
    SceneObject& lower =
        AddLimb(upper, elbow, 70, {"arm " + side + " lower", "arm", wrist - kArmSegment / 2.0f, segment, 0.4f, 0.75f});
    // The hand's centre is the wrist itself, so its own anchor is (0, 0) and it turns on the spot.
    AddLimb(lower, wrist, 20, {"hand " + side, "hand", wrist, Shape::Circle(0.4f), 0.2f, 0.05f, fighter::kHandOrder});
}

void AddLeg(SceneObject& torso, const std::string& side) {
    const Shape segment = Shape::Box({0.7f, -kLegSegment.y});
    // The foot is a circle at the shin's lower end. The knee is at 2, the shin's centre at 1.2 and
    // the foot's at 0.4, so with a radius of 0.4 the sole rests at 0.
    const Shape withFoot = segment + Shape::Circle(0.4f, kLegSegment / 2.0f);
    const Vec2 knee = kHips + kLegSegment;
    SceneObject& upper =
        AddLimb(torso, kHips, 70, {"leg " + side + " upper", "leg", knee - kLegSegment / 2.0f, segment, 0.5f, 1.5f});
    AddLimb(upper, knee, 80, {"leg " + side + " lower", "leg", knee + kLegSegment / 2.0f, withFoot, 0.5f, 1.5f});
}

// The inner loop stops below the outer index, so a pair is visited once and a collider never meets
// itself. The 12 parts give 66 pairs. Overlapping limbs would otherwise push each other apart.
void IgnoreSelfCollision(const SceneObject& root) {
    const auto colliders = root.GetAllInChildren<engine::Collider>();
    for (std::size_t first = 0; first < colliders.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second) colliders[first]->IgnoreCollision(*colliders[second]);
    }
}

}  // namespace

void AddFighterBody(SceneObject& root) {
    // Both managers come before any part, since AddPart and AddGraphic look them up on the root.
    auto& parts = root.Add<RagdollPartManager>();
    root.Add<RagdollPartGraphicManager>();

    SceneObject& torso =
        AddPart(root, {"body", "body", (kHips + kNeck) / 2.0f, Shape::Box({0.9f, kNeck.y - kHips.y}), 1.4f, 3});
    parts.bodyPoint = torso.Get<RagdollPart>();
    // The centre is at 8 - 1 = 7 with a radius of 1, so the head's top is at kHeight and its lower
    // edge at 6 overlaps the neck at 6.1.
    AddLimb(torso, kNeck, 30, {fighter::kHeadPart, "head", {0, fighter::kHeight - 1}, Shape::Circle(1), 0.6f, 0.5f});
    for (const char* side : {"left", "right"}) {
        AddLeg(torso, side);
        AddArm(torso, side);
    }
    // This takes the colliders that exist now, so a part added later would still collide with the
    // others.
    IgnoreSelfCollision(root);
}

}  // namespace game
