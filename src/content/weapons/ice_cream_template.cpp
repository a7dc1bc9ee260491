/*
 * Builds the ice cream weapon and the two objects that follow from its skill. The templates are
 * nested: the weapon holds the snowflake's, and the snowflake holds the ice mountain's. Each stage
 * is a separate root with its own collider, and the mountain and the held weapon carry hits, while
 * the snowflake has none.
 */
#include "content/weapons/ice_cream_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "core/components/rotator.hpp"
#include "core/util/libraries.hpp"
#include "ragdoll/body/crush_relief.hpp"
#include "ragdoll/weapons/ice_cream/ice_cream.hpp"
#include "ragdoll/weapons/ice_cream/ice_mountain.hpp"
#include "ragdoll/weapons/ice_cream/snow_flakes.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

constexpr Color kIce = Color::Hex(0x8fe0ff);

void BuildMountain(SceneObject& root) {
    // On this layer the mountain counts as part of the surroundings, like the ground.
    root.layer = LayerLibrary::Environment();
    auto& mountain = root.Add<IceMountain>();
    mountain.collider2D = root.Add<engine::Collider>(Shape::Polygon(
        {{-1.8f, -0.2f}, {-1.2f, -0.4f}, {1.2f, -0.4f}, {1.8f, -0.2f}, {1.15f, 1.6f}, {0, 3}, {-1.3f, 1.3f}}));
    mountain.collider2D->friction = 0.05f;
    root.Add<CrushRelief>();
    mountain.collisionImpulseForce = AddHit(root, {.minDamage = 3, .maxDamage = 7, .knockBack = 0.6f, .recoil = false});
    mountain.startScaleSfx = {.clip = "weapons/ice_grow"};
    AddSprite(root, "ice_mountain", fighter::kTrailOrder - 1);
    // Even with no delay this goes through the sequence, so the puff uses the mountain's position
    // when the callback runs.
    ShowAfter(root, 0, Puff("snowflake", kIce, 4));
    // It fires 0.05 seconds before the set time, while the mountain is still there to give the
    // position. The time is read now, so a later change to destroyAfterScale would not move the
    // puff.
    ShowAfter(root, mountain.destroyAfterScale - 0.05f, Puff("shard", kIce, 8), {0, 1});

    // The star grows with the mountain.
    const auto star = root.Get<CollisionVFX_ExplosionStar>();
    star->minLarge = 0.35f;
    star->maxLarge = 0.5f;
    star->SetColor(kIce);
    for (const auto& inner : star->particleSystem->GetObject().Children()) inner->transform.SetLocalScale(0.35f);
}

// The hit is left to the mountain: the flake gets a body, a collider and the template, but no
// AddHit.
void BuildSnowflake(SceneObject& root) {
    auto& flake = root.Add<SnowFlakes>();
    flake.rigidbody2D = AddProjectileBody(root, Shape::Circle(0.6f), 0.3f);
    flake.collider2D = root.Get<engine::Collider>();
    flake.iceMountainTemplate = {"Ice Mountain", BuildMountain};
    flake.vfx = AddStream(root, "twinkle", kIce, 36);

    // The picture has its own child so that the spin, one turn a second, leaves the body and
    // collider alone. AddSprite would not do, as it looks among the weapons' art and this lies
    // among the effects.
    SceneObject& picture = root.AddChild("Picture");
    picture.Add<engine::SpriteRenderer>(engine::Sprite("art/effects/snowflake.svg"), fighter::kEffectOrder + 1);
    picture.Add<Rotator>().rotationSpeed = {0, 0, -360};
}

}  // namespace

void BuildIceCream(SceneObject& root) {
    auto& iceCream = AddOneHanded<IceCream>(
        root,
        {.shape = Shape::Polygon({{-0.7f, 0}, {2.3f, -1.05f}, {4.2f, -0.7f}, {4.9f, 0}, {4.2f, 0.7f}, {2.3f, 1.05f}})});
    iceCream.skillProgressor = AddChargeGlow(AddArt(root, "ice cream"), "ice_cream_charge");
    iceCream.snowFlakesTemplate = {"Snowflake", BuildSnowflake};
    // The point lies inside the outline, which ends at x = 4.9, and moves with the weapon.
    iceCream.firePoint = root.AddChild("Fire Point", {3.6f, 0});
    iceCream.fireForce = 38;
    iceCream.launchSfx = {.clip = "weapons/ice_cream_throw"};
    AddSwoosh(root, {3.6f, 0}, 1.5f);
    AddHit(root, {.minDamage = 4.2f, .maxDamage = 16.8f, .bodySound = "weapons/ice_cream_hit"}, iceCream);
}

}  // namespace game
