/*
 * Assembles the portal gun from kit parts: a one-handed body, a head, a charge bar, and templates
 * for the bullet and the two doors. The gun stores only builders for these, so a bullet or door is
 * put together when its template is instantiated. Both doors share one builder and differ just in
 * colour.
 */
#include "content/weapons/portal_gun_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "engine/tween/tween.hpp"
#include "ragdoll/weapons/portal_gun/portal_gun.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

constexpr Color kMint = Color::Hex(0x7dffb0);
constexpr Color kLilac = Color::Hex(0xb79cff);
// A door's three layers take this order and the next two, so even the shutter, at kTrailOrder - 3,
// stays beneath the trails.
constexpr int kDoorOrder = fighter::kTrailOrder - 5;

void BuildBullet(SceneObject& root) {
    auto& bullet = root.Add<PortalBullet>();
    // Zero gravity scale keeps the shot on a straight line; the parameter would otherwise default
    // to 1.
    bullet.rigidbody2D = AddProjectileBody(root, Shape::Circle(0.7f), 0.1f, 0);
    // AddProjectileBody has just added this collider, so the lookup has to come after it.
    bullet.collider2D = root.Get<engine::Collider>();
    AddSprite(root, "portal_bullet", fighter::kEffectOrder, 500);
    AddRibbon(root, kMint, 1.2f, 0.3f);
}

/// Returns the shutter.
SceneObject& AddDoorPicture(SceneObject& root, Color color) {
    SceneObject& picture = root.AddChild("Picture");
    AddSprite(picture, "portal_ring", kDoorOrder, 25).color = color;
    AddSprite(picture, "portal_swirl", kDoorOrder + 1, -220).color = color;
    // The picture starts at a fifth of its size and grows to 1 in 0.3 seconds; OutBack overshoots
    // a little before it settles.
    picture.transform.SetLocalScale(0.2f);
    engine::Tween::Scale(picture, 1, 0.3f).SetEase(engine::Ease::OutBack);
    return AddSprite(picture, "portal_shutter", kDoorOrder + 2).GetObject();
}

void BuildDoor(SceneObject& root, Color color) {
    root.Add<engine::Collider>(Shape::Circle(2.4f)).isTrigger = true;
    auto& door = root.Add<PortalDoor>();
    door.layerMask =
        engine::LayerMask(engine::Layer::Default) | engine::LayerNamed("Bullet") | engine::LayerNamed("Arrow");
    // Time to walk out of it: with the default, a fighter that stands in a door flickers between the two.
    door.restTime = 1.5f;
    door.teleportSfx = {.clip = "weapons/teleport"};
    // Both ends of the jump get a puff, so a connected door must exist whenever onTeleport fires.
    door.onTeleport.Add(door, [&door, puff = Puff("twinkle", color, 5)] {
        puff.InstantiateAt(door.GetTransform().Position2D());
        puff.InstantiateAt(door.GetConnectedDoor()->GetTransform().Position2D());
    });

    auto& look = root.Add<PortalDoorVisualization>();
    look.portalDoor = door;
    look.doorClosingVisual = AddDoorPicture(root, color);
}

}  // namespace

void BuildPortalGun(SceneObject& root) {
    auto& gun = AddOneHanded<PortalGun>(root, {.shape = Shape::Box({4.6f, 1.5f}, {1.5f, 0})});
    SceneObject& art = AddArt(root, "portal gun");
    // The head and the charge bar hang under the art, not the root, so they follow the art's
    // transform.
    gun.gunHead = art.AddChild("Head", {3, 0.46f});
    gun.effectProgressor = AddChargeBar(art, {0.06f, 0.49f}, 1.76f);
    gun.portalBulletTemplate = {"Portal Bullet", BuildBullet};
    // A builder receives nothing but the object, so a lambda binds the colour for each door.
    gun.portalDoorTemplateA = {"Portal Door A", [](SceneObject& door) { BuildDoor(door, kMint); }};
    gun.portalDoorTemplateB = {"Portal Door B", [](SceneObject& door) { BuildDoor(door, kLilac); }};
    gun.fireBulletSfx = {.clip = "weapons/portal_shot"};
    AddSwoosh(root, {3.2f, 0}, 1.4f);
    AddHit(root, {.minDamage = 6, .maxDamage = 24}, gun);
}

}  // namespace game
