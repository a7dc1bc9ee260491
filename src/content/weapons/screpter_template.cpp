/*
 * Assembles a one-handed sceptre whose head carries three bullets: wall, boom and teleport. They
 * are child objects built together with the weapon, not templates instantiated for each shot. Boom
 * and teleport share AddFlyingBullet, which gives them a body, a collider and a ribbon; the wall
 * bullet has no body and holds a template for the wall instead. The sceptre's own collider must
 * exist by the time a wall is built, because the wall is told to ignore it.
 */
#include "content/weapons/screpter_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "core/util/libraries.hpp"
#include "ragdoll/body/crush_relief.hpp"
#include "ragdoll/weapons/projectiles.hpp"
#include "ragdoll/weapons/screpter/screpter.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

constexpr Vec2 kHead{3.84f, 0};
constexpr Color kTeleportColor = Color::Hex(0x5fe6ff);
constexpr int kOrbOrder = fighter::kWeaponOrder + 1;

void BuildWall(SceneObject& root, engine::Collider& screpter, float lifeTime) {
    root.layer = LayerLibrary::Environment();
    root.transform.SetLocalScale(0);  // Too small to be seen, it still keeps the least size that the physics can take.
    // Kinematic, so neither gravity nor whoever leans on the wall can move it.
    root.Add<engine::Body>().type = engine::BodyType::Kinematic;
    // It starts inside the sceptre's head, and would close around it and drag the owner along.
    root.Add<engine::Collider>(Shape::Box({2, 10})).IgnoreCollision(screpter);
    root.Add<CrushRelief>();
    // The shards are due just before the wall's time is up: with a lifeTime of 3, at 2.95 seconds.
    ShowAfter(root, lifeTime - 0.05f, Puff("shard", palette::Leaf, 5));
    AddSprite(root, "screpter_wall", fighter::kTrailOrder - 1);
}

ScrepterBulletWall& AddWallBullet(SceneObject& root) {
    SceneObject& object = root.AddChild("Wall Bullet", kHead);
    AddSprite(object, "screpter_wall_orb", kOrbOrder);
    auto& bullet = object.Add<ScrepterBulletWall>();
    // The bullet is captured by reference, so each wall reads the wallLifeTime that holds when it
    // is built. The template therefore must not be used once the sceptre is gone.
    bullet.wallTemplate = {"Wall", [&root, &bullet](SceneObject& wall) {
                               BuildWall(wall, *root.Get<engine::Collider>(), bullet.wallLifeTime);
                           }};
    bullet.sfx = {.clip = "weapons/screpter_wall"};
    return bullet;
}

// The name does triple duty: "screpter_boom" names the child, picks the sprite "screpter_boom_orb"
// and picks the sound "weapons/screpter_boom". Renaming a bullet means renaming its assets too.
template <std::derived_from<ScrepterFlyingBullet> B>
B& AddFlyingBullet(SceneObject& root, const std::string& name, Color color) {
    SceneObject& object = root.AddChild(name, kHead);
    engine::Body& body = AddProjectileBody(object, Shape::Circle(0.7f), 0.3f, 0);
    // A dynamic body would be pushed about by contacts while the bullet sits in the sceptre's
    // head.
    body.type = engine::BodyType::Kinematic;
    body.freezeRotation = true;
    AddSprite(object, name + "_orb", kOrbOrder, -200);
    AddRibbon(object, color, 1.3f, 0.25f);

    auto& bullet = object.Add<B>();
    bullet.rigidbody2D = body;
    bullet.collider2D = object.Get<engine::Collider>();
    bullet.sfx = {.clip = "weapons/" + name};
    return bullet;
}

ScrepterBulletBoom& AddBoomBullet(SceneObject& root) {
    auto& bullet = AddFlyingBullet<ScrepterBulletBoom>(root, "screpter_boom", palette::Coral);
    // Gathered before the explosion effects are attached below, so none of their renderers get
    // into the list.
    bullet.listRenderer = bullet.GetObject().GetAllInChildren<engine::Renderer>();
    // Each of a fighter's twelve parts gets the impulse, and the default would throw them across the map.
    bullet.explosionForce = 44;
    bullet.explosionRadius = 18;
    bullet.whichLayerExplosionAffect = engine::Layer::Default;
    bullet.vfxExplosion = AddPuff(bullet.GetObject(), "spark", Color::Hex(0xff8a3d), 14);
    // Both flashes go beneath the puff's object, so that they play along with it.
    AddFlash(bullet.vfxExplosion->GetObject(), "hit_star", 13, 1).startColor = palette::Coral;
    AddFlash(bullet.vfxExplosion->GetObject(), "hit_core", 10, 2);
    bullet.sfxExplosion = {.clip = "battle/explosion"};
    return bullet;
}

ScrepterBulletTeleport& AddTeleportBullet(SceneObject& root) {
    auto& bullet = AddFlyingBullet<ScrepterBulletTeleport>(root, "screpter_teleport", kTeleportColor);
    // Undoes the flag that AddProjectileBody sets on each projectile.
    bullet.rigidbody2D->bullet = false;  // It keeps pressing on what it meets, and would tear the hinges open.
    bullet.teleportEffect = Puff("twinkle", kTeleportColor, 6);
    bullet.sfxTeleport = {.clip = "weapons/teleport"};
    return bullet;
}

}  // namespace

void BuildScrepter(SceneObject& root) {
    auto& screpter =
        AddOneHanded<Screpter>(root, {.shape = Shape::Box({3.8f, 0.4f}, {1, 0}) + Shape::Circle(1.05f, kHead)});
    // Fixes the balance point about halfway between the hand and the head, at 2 of 3.84, instead
    // of letting it follow from the shape.
    root.Get<engine::Body>()->centerOfMass = Vec2(2, 0);
    AddArt(root, "screpter");
    screpter.screpterHead = root.AddChild("Head", kHead);
    screpter.trailWhite = AddSwoosh(root, kHead, 1.6f).GetObject();
    screpter.bulletWall = AddWallBullet(root);
    screpter.bulletBoom = AddBoomBullet(root);
    screpter.bulletTeleport = AddTeleportBullet(root);
    // Equipping only sees to the bullet that is loaded at the time.
    screpter.RegisterOnSetupToRagdoll({screpter, [&screpter] {
                                           // This runs at setup, when both bullets have long been
                                           // assigned. The wall bullet is left out because it has
                                           // no collider.
                                           SpareWielder(screpter, *screpter.bulletBoom->collider2D);
                                           SpareWielder(screpter, *screpter.bulletTeleport->collider2D);
                                       }});
    AddHit(root, {.minDamage = 6, .maxDamage = 24, .bodySound = "weapons/screpter_hit"}, screpter);
}

}  // namespace game
