#include "content/weapons/bow_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "engine/physics/physics.hpp"
#include "ragdoll/weapons/bow/arrows.hpp"
#include "ragdoll/weapons/bow/bow.hpp"

namespace game {
namespace {

using namespace weapon_kit;
using engine::Shape;

constexpr Vec2 kLimbTip{-0.95f, 2.6f};

template <std::derived_from<Arrow> A>
A& AddArrow(SceneObject& root, const std::string& art, const Shape& shape, float mass, float gravityScale) {
    // A big arrow leaves from the same point as the small ones.
    root.layer = engine::LayerNamed("Arrow");
    engine::Physics::IgnoreLayerCollision(root.layer, root.layer);

    auto& arrow = root.Add<A>();
    arrow.rigidbody2D = AddProjectileBody(root, shape, mass, gravityScale);
    arrow.collider2D = root.Get<engine::Collider>();
    effect_kit::AddSprite(root, art, fighter::kWeaponOrder);
    return arrow;
}

void BuildNormalArrow(SceneObject& root) {
    // One leaves about every 0.85 s of aiming.
    auto& impulse = AddHit(
        root, {.minDamage = 9, .maxDamage = 14, .knockBack = 0.4f, .recoil = false, .bodySound = "weapons/arrow_hit"});
    auto& arrow = AddArrow<ArrowNormal>(root, "arrow", Shape::Box({3.6f, 0.3f}, {1.8f, 0}), 0.3f, 0.4f);
    arrow.collisionImpulseForce = impulse;
    arrow.rigidbody2D->angularDrag = 3;
    effect_kit::AddRibbon(root, palette::White, 0.45f, 0.12f);
}

void BuildBigArrow(SceneObject& root) {
    // Its speed is set anew at each step, so if it outlasted a hit it would grind its victim into the next wall.
    AddHit(root, {.minDamage = 18,
                  .maxDamage = 24,
                  .knockBack = 1.2f,
                  .ignoreEnvironment = false,
                  .destroys = true,
                  .bodySound = "weapons/arrow_hit"});
    const Shape shape = Shape::Box({6.5f, 0.7f}, {3.25f, 0}) + Shape::Polygon({{6.2f, -1.4f}, {9, 0}, {6.2f, 1.4f}});
    auto& arrow = AddArrow<ArrowBig>(root, "arrow_big", shape, 2, 0);
    arrow.flySpeed = 42;
    arrow.rigidbody2D->freezeRotation = true;
    effect_kit::AddRibbon(root, palette::Sun, 1.6f, 0.3f);
    effect_kit::AddStream(root, "twinkle", palette::Sun, 30).playOnEnable = true;
}

engine::LineRenderer& AddString(SceneObject& root) {
    auto& string = root.AddChild("String").Add<engine::LineRenderer>();
    string.sortingOrder = fighter::kWeaponOrder - 1;
    string.useWorldSpace = false;
    string.points = {Vec3(kLimbTip, 0), Vec3(kLimbTip.x, 0, 0), Vec3(kLimbTip.x, -kLimbTip.y, 0)};
    string.startWidth = string.endWidth = 0.13f;
    string.startColor = string.endColor = palette::Ink;
    return string;
}

}  // namespace

void BuildBow(SceneObject& root) {
    const auto limb = [](float side) { return Shape::Capsule({0.3f, 0.6f * side}, kLimbTip * Vec2(1, side), 0.3f); };
    auto& bow = AddOneHanded<Bow>(root, {.shape = limb(1) + limb(-1) + Shape::Box({0.6f, 1.2f}, {0.3f, 0})});
    bow.normalFireForce = 24;
    // The drawing hand hangs free between shots, and the longer it hangs, the harder the next draw yanks the fighter:
    // enough to lift it off the ground while it charges a jump, or to carry it up under the ceiling after one.
    bow.normalFireCooldown = 0.1f;
    bow.arrowNormalPrefab = {"Arrow", BuildNormalArrow};
    bow.arrowBigPrefab = {"Big Arrow", BuildBigArrow};
    // Both lie within the left arm's reach: a hand that can't arrive drags the fighter after it. A longer draw yanks
    // the fighter harder.
    bow.diemKhongCangCung = root.AddChild("String at Rest", {kLimbTip.x, 0});
    bow.diemCangCung = root.AddChild("Full Draw", {-1.6f, 0});
    bow.dayCung = AddString(root);
    bow.effectProgressor = AddChargeGlow(AddArt(root, "bow_limbs"), "bow_charge");
    bow.launchShortSfx = {.clip = "weapons/bow_shot", .pitch = {0.94f, 1.08f}};
    bow.launchSfx = {.clip = "weapons/bow_big_shot"};
    AddHit(root, {.minDamage = 4, .maxDamage = 17}, bow);
}

}  // namespace game
