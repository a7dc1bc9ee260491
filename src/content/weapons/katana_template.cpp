#include "content/weapons/katana_template.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "ragdoll/looks/facing.hpp"
#include "ragdoll/weapons/katana/katana.hpp"

namespace game {
namespace {

using namespace effect_kit;
using namespace weapon_kit;
using engine::Shape;

constexpr Color kJade = Color::Hex(0x2fcf8a);

/// Segments that stay where the head has been, and shrink toward the tail.
void AddDragonBody(SceneObject& dragon) {
    engine::ParticleSystem& body = AddStream(dragon, "dragon_scale", {}, 42);
    body.sortingOrder = fighter::kEffectOrder - 2;
    body.playOnEnable = true;
    body.direction = 0;
    body.spread = 0;
    body.startSpeed = {0.01f};  // Only to give each its heading.
    body.alignToVelocity = true;
    body.startSize = {2.2f};
    body.startLifetime = {0.36f};
    body.sizeOverLife = {1, 1, 0.9f, 0.7f, 0.3f};
}

/// It is active in the template, so that a computer fighter's damage factor reaches it.
Dragon& AddDragon(SceneObject& root, Katana& katana) {
    SceneObject& object = root.AddChild("Dragon");
    auto& dragon = object.Add<Dragon>();
    dragon.rigidbody2D = AddProjectileBody(object, Shape::Circle(1.3f, {0.4f, 0}), 0.5f, 0);
    dragon.rigidbody2D->freezeRotation = true;
    dragon.rigidbody2D->bullet = false;  // It keeps pressing on what it hits, and would tear the hinges open.
    dragon.collider2D = object.Get<engine::Collider>();
    dragon.collider2D->friction = 0;
    dragon.maxSpeed = 42;
    AddSprite(object, "dragon", fighter::kEffectOrder - 1).GetObject().Add<UprightMirror>();
    AddDragonBody(object);
    AddHit(object, {.minDamage = 7, .maxDamage = 13, .knockBack = 0.7f, .recoil = false}, katana);
    return dragon;
}

}  // namespace

void BuildKatana(SceneObject& root) {
    auto& katana = AddOneHanded<Katana>(root, {.shape = Shape::Box({6.1f, 0.55f}, {2.25f, 0})});
    katana.effectProgressor = AddChargeGlow(AddArt(root, "katana"), "katana_charge");
    katana.launchPoint = root.AddChild("Launch Point", {3, 0});
    katana.vfxSkill = AddStream(*katana.launchPoint, "twinkle", kJade, 24);
    katana.vfxSkill->area = {4.4f, 0.6f};
    katana.dragon = AddDragon(root, katana);
    katana.sfxSkill = {.clip = "weapons/katana_dragon"};
    AddSwoosh(root, {4.3f, 0}, 1.4f);
    AddHit(root, {.minDamage = 4.5f, .maxDamage = 18, .bodySound = "weapons/katana_hit"}, katana);
}

}  // namespace game
