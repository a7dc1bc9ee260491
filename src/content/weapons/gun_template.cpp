/*
 * Builds the gun and its two kinds of bullet. AddBullet sets up everything the bullets share, and
 * each builder picks the component, art, size and damage, then adds a ribbon. The gun holds the
 * bullets as templates and has its own weaker or stronger hit for striking with the gun itself.
 */
#include "content/weapons/gun_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "engine/physics/physics.hpp"
#include "ragdoll/weapons/gun/gun.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

// The hit is taken by value, because one of its fields is overwritten here whatever the caller
// passed.
template <std::derived_from<GunBullet> B>
B& AddBullet(SceneObject& root, const std::string& art, float radius, Hit hit) {
    // The three of a spread start on one spot.
    root.layer = engine::LayerNamed("Bullet");
    // The rule covers the whole layer, so bullets of either kind pass through each other.
    // Repeating it for each bullet changes nothing.
    engine::Physics::IgnoreLayerCollision(root.layer, root.layer);
    hit.ignoreEnvironment = false;  // Only a hit ends a bullet.

    auto& bullet = root.Add<B>();
    bullet.rigidbody2D = AddProjectileBody(root, Shape::Circle(radius), 0.3f, 0);
    bullet.rigidbody2D->freezeRotation = true;
    bullet.spriteRenderer = AddSprite(root, art, fighter::kEffectOrder - 1);
    bullet.collisionImpulseForce = AddHit(root, hit);
    // Nothing here adds the star by name; it has to be on the root by this point, since its sizes
    // are set next. A radius of 0.35 gives 0.525 to 0.7.
    bullet.vfxExplosion = root.Get<CollisionVFX_ExplosionStar>();
    bullet.vfxExplosion->minLarge = radius * 1.5f;
    bullet.vfxExplosion->maxLarge = radius * 2;
    return bullet;
}

void BuildNormalBullet(SceneObject& root) {
    AddBullet<GunBulletNormal>(root, "gun_bullet", 0.35f, {.minDamage = 6, .maxDamage = 11, .knockBack = 0.3f});
    AddRibbon(root, palette::Cream, 0.6f, 0.12f);
}

void BuildSkillBullet(SceneObject& root) {
    AddBullet<GunBulletSkill>(root, "gun_slug", 0.5f, {.minDamage = 8, .maxDamage = 14, .knockBack = 0.5f})
        .vfxExplosion->SetColor(palette::Coral);
    AddRibbon(root, palette::Sun, 0.95f, 0.2f);
}

}  // namespace

void BuildGun(SceneObject& root) {
    auto& gun = AddOneHanded<Gun>(root, {.shape = Shape::Box({4, 1.2f}, {1.5f, 0})});
    SceneObject& art = AddArt(root, "gun");
    // A child of the art, so the muzzle follows the picture if that is moved.
    gun.gunBarrel = art.AddChild("Barrel", {3.1f, 0.58f});
    gun.effectProgressor = AddChargeBar(art, {0.66f, 0.58f}, 1.8f);
    gun.bulletNormalTemplate = {"Bullet", BuildNormalBullet};
    gun.bulletSkillTemplate = {"Slug", BuildSkillBullet};
    gun.sfxFireNormal = {.clip = "weapons/gun_shot", .pitch = {0.92f, 1.08f}};
    gun.sfxFireSkill = {.clip = "weapons/gun_spread"};
    AddHit(root, {.minDamage = 4, .maxDamage = 16}, gun);
}

}  // namespace game
