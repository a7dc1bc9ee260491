/*
 * Builds the guitar and the three areas it can release: one that lifts, one that pushes and one
 * that slows. AddArea makes the part they share, a trigger with a picture and a stream of notes,
 * and each builder then tunes the forces and the particles. Further streams are added beneath the
 * notes' object, so AddArea has to run first. The guitar gets the areas as templates, along with
 * the same colors for its charge.
 */
#include "content/weapons/guitar_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tween.hpp"
#include "ragdoll/weapons/guitar/guitar.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

constexpr Color kUpColor = palette::Leaf;
constexpr Color kPushColor = palette::Coral;
constexpr Color kSlowColor = Color::Hex(0xe45cff);
// Shared by the lift and slow triggers and the particles that fill them, so that what is seen
// matches what is affected.
constexpr float kFieldRadius = 12;

/// The trigger, its picture, and a stream of notes.
template <std::derived_from<GuitarBullet> B>
B& AddArea(SceneObject& root, const Shape& shape, const std::string& art, Color color) {
    // A trigger reports overlaps without blocking, so fighters can pass through the area.
    root.Add<engine::Collider>(shape).isTrigger = true;
    engine::SpriteRenderer& picture = AddSprite(root, art, fighter::kTrailOrder - 1);
    picture.color = color;
    // Only the picture grows, from a fifth of its size to full in 0.15 seconds. The trigger has
    // its full size from the start.
    picture.GetTransform().SetLocalScale(0.2f);
    engine::Tween::Scale(picture.GetObject(), 1, 0.15f);

    auto& area = root.Add<B>();
    area.vfx = AddStream(root, "note", color, 10);
    area.vfx->startSize = {2, 2.8f};
    area.vfx->startAngle = {-20, 20};
    return area;
}

void BuildLift(SceneObject& root) {
    auto& area = AddArea<GuitarBulletUp>(root, Shape::Circle(kFieldRadius), "guitar_field", kUpColor);
    area.upForce = 66;                                // A fighter falls at 38, so the default would hardly raise it.
    root.Add<engine::AreaEffector>().linearDrag = 1;  // Unbraked, the ride ends with a fighter half inside the ceiling.
    area.sfx = {.clip = "weapons/guitar_up"};

    engine::ParticleSystem& arrows = AddStream(area.vfx->GetObject(), "chevron", kUpColor, 22);
    arrows.startSpeed = {0};
    arrows.startSize = {1.6f, 2.2f};
    // The chevrons start at rest, so they have no heading to align with and are turned upward by
    // hand. The acceleration below then makes them rise.
    arrows.startAngle = {90};
    for (engine::ParticleSystem* rising : {area.vfx.Get(), &arrows}) {
        // A square of 12 * 1.4 = 16.8 a side has its corners about 11.9 from the center, so it
        // just fits inside the circle.
        rising->area = Vec2(kFieldRadius * 1.4f);
        rising->acceleration = {0, 40};
    }
}

void BuildPush(SceneObject& root) {
    // The cone opens along +x, from 3 wide at the origin to 15 wide at x = 22, with a slightly
    // pointed far end.
    const Shape cone = Shape::Polygon({{0, -1.5f}, {22, -7.5f}, {23.5f, 0}, {22, 7.5f}, {0, 1.5f}});
    auto& area = AddArea<GuitarBulletPush>(root, cone, "guitar_cone", kPushColor);
    area.pushForce = 130;  // Enough to overcome a fighter's walk.
    area.sfx = {.clip = "weapons/guitar_push"};

    engine::ParticleSystem& arrows = AddStream(area.vfx->GetObject(), "chevron", kPushColor, 18);
    arrows.startSize = {1.4f, 2.2f};
    arrows.alignToVelocity = true;
    for (engine::ParticleSystem* blown : {area.vfx.Get(), &arrows}) {
        blown->direction = 0;
        blown->spread = 32;
        // With the stream's lives of 0.4 to 0.7, these speeds carry a particle about 12 to 27
        // units, on the scale of the cone's 23.5.
        blown->startSpeed = {30, 38};
    }
}

void BuildSlow(SceneObject& root) {
    auto& area = AddArea<GuitarBulletSlow>(root, Shape::Circle(kFieldRadius), "guitar_field", kSlowColor);
    // The effector starts disabled, and the area component holds the reference through which it
    // can be switched on. The lift's drag, in contrast, works from the start.
    area.effector2D = root.Add<engine::AreaEffector>();
    area.effector2D->linearDrag = 7;
    area.effector2D->SetEnabled(false);
    area.sfx = {.clip = "weapons/guitar_slow"};
    area.vfx->area = Vec2(kFieldRadius * 1.4f);
    area.vfx->startSpeed = {0.5f};
    area.vfx->startLifetime = {1, 1.4f};

    engine::ParticleSystem& ripples = AddStream(area.vfx->GetObject(), "ring", kSlowColor.WithAlpha(0.5f), 1.5f);
    ripples.sortingOrder = fighter::kTrailOrder - 1;
    // The rings stay centered on the field even if it moves.
    ripples.worldSpace = false;
    // One ring appears at once on Play, before the rate of 1.5 a second has produced any.
    ripples.burst = 1;
    ripples.startSpeed = {0};
    ripples.startSize = {2 * kFieldRadius};
    ripples.startLifetime = {1.6f};
    // Each ring starts at the field's full width of 24 and closes to nothing at the center.
    ripples.sizeOverLife = {1, 0};
}

}  // namespace

// The neck's box ends at x = 2.7 and the body's circle begins at 3.8 - 1.35 = 2.45, so the two
// overlap and leave no gap.
void BuildGuitar(SceneObject& root) {
    auto& guitar =
        AddOneHanded<Guitar>(root, {.shape = Shape::Box({3.4f, 0.45f}, {1, 0}) + Shape::Circle(1.35f, {3.8f, 0})});
    // The center of mass is set by hand between the hand and the guitar's body.
    root.Get<engine::Body>()->centerOfMass = Vec2(2.1f, 0);
    SceneObject& art = AddArt(root, "guitar");
    guitar.effectProgressor = AddChargeGlow(art, "guitar_charge");
    guitar.spriteRendererProgress = art.Get<engine::ClippedSprite>();
    guitar.gunHead = root.AddChild("Head", {4.6f, 0});
    // These are the constants that tint the areas, so the charge and the area it leads to keep the
    // same color.
    guitar.bulletUpProgressColor = kUpColor;
    guitar.bulletPushProgressColor = kPushColor;
    guitar.bulletSlowProgressColor = kSlowColor;
    guitar.bulletUpTemplate = {"Lift", BuildLift};
    guitar.bulletPushTemplate = {"Push", BuildPush};
    guitar.bulletSlowTemplate = {"Slow", BuildSlow};
    AddSwoosh(root, {3.9f, 0}, 1.8f);
    AddHit(root, {.minDamage = 5.5f, .maxDamage = 23, .knockBack = 1.1f, .bodySound = "weapons/guitar_hit"}, guitar);
}

}  // namespace game
