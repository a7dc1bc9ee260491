/*
 * Builds the sword, the hammer and the lance, which strike with the held body itself and launch
 * nothing. Each builder adds the weapon component and its jointed body first, then adjusts the
 * balance where needed, and then hangs art, swoosh and hit on the root. The sword and hammer also
 * get a charge display and a skill effect. The lance is held in both hands, so it sets up its
 * joints itself instead of using AddOneHanded.
 */
#include "content/weapons/melee_weapons.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "ragdoll/weapons/hammer.hpp"
#include "ragdoll/weapons/lance.hpp"
#include "ragdoll/weapons/sword.hpp"

namespace game {
namespace {

using namespace weapon_kit;
using engine::Shape;

// Flames along the blade, blown back toward the hilt. At 130 a second and lives of 0.24 to 0.42,
// about 31 to 55 show at once.
engine::ParticleSystem& AddThrustFlames(SceneObject& sword) {
    auto& flames = sword.AddChild("Thrust", {3, 0}).Add<engine::ParticleSystem>();
    flames.sprite = engine::Sprite("art/effects/streak.svg");
    flames.sortingOrder = fighter::kTrailOrder;
    flames.loop = true;
    // The flames move with the sword, where world space would leave them behind in the air.
    flames.worldSpace = false;
    flames.rate = 130;
    flames.area = {3.2f, 1.3f};
    flames.direction = 180;
    flames.spread = 44;
    flames.startSpeed = {12, 26};
    flames.startSize = {2.4f, 3.8f};
    flames.startLifetime = {0.24f, 0.42f};
    // Listing a color twice gives it twice the share: half of the entries are Sun.
    flames.palette = {palette::Sun, palette::Sun, palette::Cream, Color::Hex(0xff8a3d)};
    flames.alignToVelocity = true;
    flames.sizeOverLife = {0.6f, 1, 0.8f, 0};
    flames.alphaOverLife = {1};
    return flames;
}

}  // namespace

void BuildSword(SceneObject& root) {
    auto& sword = AddOneHanded<Sword>(root, {.shape = Shape::Box({5.2f, 0.55f}, {2.1f, 0})});
    sword.skillForce = 220;
    sword.effectProgressor = AddChargeGlow(AddArt(root, "sword"), "sword_charge");
    sword.vfxSkill = AddThrustFlames(root);
    sword.sfxSkill = {.clip = "weapons/sword_thrust"};
    AddSwoosh(root, {3.9f, 0}, 1.4f);
    AddHit(root, {.minDamage = 6.5f, .maxDamage = 26}, sword);
}

// The handle ends at 1.1 + 1.7 = 2.8 and the head begins at 3.5 - 0.85 = 2.65, so the two boxes
// overlap and form one solid hammer.
void BuildHammer(SceneObject& root) {
    constexpr Vec2 kHead{3.5f, 0};
    auto& hammer = AddOneHanded<Hammer>(
        root, {.shape = Shape::Box({3.4f, 0.4f}, {1.1f, 0}) + Shape::Box({1.7f, 2.5f}, kHead), .inertia = 2.5f});
    // Set after AddOneHanded, which creates the body. It lies toward the head but short of it.
    root.Get<engine::Body>()->centerOfMass = Vec2(2.2f, 0);
    hammer.skillForce = 340;
    hammer.maxVelocity = 60;
    hammer.pointAddForce = root.AddChild("Head", kHead);
    hammer.effectProgressor = AddChargeBar(AddArt(root, "hammer"), {0.55f, 0}, 1.95f);
    hammer.sfxSkill = {.clip = "weapons/hammer_spin"};
    AddSwoosh(root, kHead, 1.6f);

    // A second, wider trail beside the ordinary swoosh. It starts switched off, and the hammer
    // keeps the reference for its skill.
    engine::TrailRenderer& whirl = AddSwoosh(root, kHead, 2.4f);
    whirl.emitting = false;
    whirl.time = 0.35f;
    whirl.startColor = palette::Sun;
    whirl.endColor = palette::Coral.WithAlpha(0.3f);
    hammer.trailSkill = whirl;
    AddHit(root, {.minDamage = 6, .maxDamage = 24, .knockBack = 1.15f, .bodySound = "weapons/hammer_hit"}, hammer);
}

void BuildLance(SceneObject& root) {
    auto& lance = root.Add<Lance>();
    lance.requireControlTwoHand = true;
    // Only the right hand gets a full joint; the left one is tied more loosely below.
    lance.jointConnectToRightHand = AddHeldBody(root, {.shape = Shape::Box({9, 0.45f}, {2.5f, 0}), .inertia = 2.5f});
    // Balanced near the hands: raising a tip-heavy lance lifts the fighter off its feet.
    root.Get<engine::Body>()->centerOfMass = Vec2(0.6f, 0);

    // A second hinge would close a rigid loop through both arms, which the muscles would fight.
    auto& rearHand = root.Add<engine::DistanceJoint>();
    rearHand.anchor = {-0.6f, 0};
    rearHand.connectedAnchor = fighter::kHandOnForearm;
    rearHand.distance = 0.3f;
    // This makes the joint act like a short rope: the left hand may come closer to its point on
    // the shaft than 0.3, but not move farther away.
    rearHand.maxDistanceOnly = true;
    lance.jointConnectToLeftHand = rearHand;

    AddArt(root, "lance");
    AddSwoosh(root, {6.2f, 0}, 1.2f);
    AddHit(root, {.minDamage = 4.2f, .maxDamage = 21, .bodySound = "weapons/lance_hit"}, lance);
}

}  // namespace game
