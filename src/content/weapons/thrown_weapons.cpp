/*
 * Builds two throwing weapons that work in opposite ways. The bomb's hand object stays put and
 * only shows a normal or a special bomb, while two templates describe separate projectiles with a
 * body and a blast of their own. The boomerang is a single lasting body, held to the hand's body
 * by a fixed joint, so the object that is swung is also the one that flies.
 */
#include "content/weapons/thrown_weapons.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/blast.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "ragdoll/weapons/bomb/bomb.hpp"
#include "ragdoll/weapons/bomb/bomb_through.hpp"
#include "ragdoll/weapons/boomerang.hpp"

namespace game {
namespace {

using namespace weapon_kit;
using engine::Shape;

// Shared by the held collider and the thrown one, so the bomb keeps its size when it leaves the
// hand.
constexpr float kBombRadius = 1.15f;
constexpr Vec2 kBombCenter{1.25f, 0};  ///< From the hand, which is the pivot of the art.

/// On an object at the bomb's centre.
void AddBombLooks(SceneObject& object, const std::string& art, float sparksASecond) {
    // The art's pivot is the hand, so it is shifted back to put the bomb's middle on the object.
    // For a held bomb the two offsets cancel: the icon sits at 1.25, the sprite at -1.25 from
    // there, and the pivot lands in the hand again.
    effect_kit::AddSprite(object, art, fighter::kWeaponOrder).GetTransform().SetLocalPosition(-kBombCenter);
    engine::ParticleSystem& sparks = effect_kit::AddStream(object, "spark", palette::Sun, sparksASecond);
    // Counted from the bomb's centre; measured from the hand of a held bomb, this is (3.3, 0.45).
    sparks.GetTransform().SetLocalPosition(Vec2(2.05f, 0.45f));
    sparks.playOnEnable = true;
    sparks.alignToVelocity = true;
    sparks.startSpeed = {3, 7};
    sparks.startSize = {0.5f, 0.9f};
    sparks.startLifetime = {0.15f, 0.3f};
}

Template ThrownBomb(const std::string& art, const Blast& blast) {
    // Captures copies, because the builder outlives this call and the blast it is given is a
    // temporary.
    return {"Thrown Bomb", [=](SceneObject& root) {
                auto& bomb = root.Add<BombThrough>();
                bomb.lifeTime = 1.8f;
                bomb.rigidbody = AddProjectileBody(root, Shape::Circle(kBombRadius));
                // Strong angular drag keeps a landed bomb from rolling on and on.
                bomb.rigidbody->angularDrag = 6;
                bomb.collider = root.Get<engine::Collider>();
                bomb.collider->restitution = 0.35f;
                bomb.explosionRange = AddBlast(root, blast);
                bomb.explosionRange->destroyOnExplosion = true;
                // Sparks come five times as thick as on a held bomb, 70 a second against 14.
                AddBombLooks(root, art, 70);
                effect_kit::AddRibbon(root, palette::White, 1.4f, 0.2f);
            }};
}

SceneObject& AddHeldBomb(SceneObject& root, const std::string& art) {
    SceneObject& icon = root.AddChild(art, kBombCenter);
    AddBombLooks(icon, art, 14);
    return icon;
}

}  // namespace

void BuildBomb(SceneObject& root) {
    auto& bomb = AddOneHanded<Bomb>(root, {.shape = Shape::Circle(kBombRadius, kBombCenter)});
    bomb.colliderNormalAttack = root.Get<engine::Collider>();
    // An empty hand keeps its balance, though the collider is off.
    root.Get<engine::Body>()->centerOfMass = kBombCenter;
    bomb.coolDown = 2;
    bomb.throughForce = 48;
    bomb.bombNormalIcon = AddHeldBomb(root, "bomb");
    bomb.bombSpecialIcon = AddHeldBomb(root, "bomb_special");
    // Both icons sit in the same place, so one has to start hidden.
    bomb.bombSpecialIcon->SetActive(false);
    // The two bombs share a builder and differ just in art and blast; the special one reaches 20
    // instead of 13 and hurts for 18 to 42 instead of 11 to 28.
    bomb.bombNormalThroughPrefab = ThrownBomb(
        "bomb",
        {.radius = 13, .push = 22, .damage = {11, 28}, .color = Color::Hex(0xff8a3d), .sound = "battle/explosion"});
    bomb.bombSpecialThroughPrefab = ThrownBomb(
        "bomb_special",
        {.radius = 20, .push = 30, .damage = {18, 42}, .color = palette::Coral, .sound = "weapons/bomb_special"});
    bomb.sfxSkill = {.clip = "weapons/bomb_throw"};
    AddHit(root, {.minDamage = 5.25f, .maxDamage = 18.9f, .bodySound = "weapons/bomb_hit"}, bomb);
}

void BuildBoomerang(SceneObject& root) {
    auto& boomerang = AddOneHanded<Boomerang>(root, {.shape = Shape::Circle(0.3f), .mass = 0.6f});
    // The hand's body is only an anchor for the joint below. As a trigger it pushes nothing, and
    // the blows come from the flying body.
    root.Get<engine::Collider>()->isTrigger = true;
    boomerang.fireForce = 95;
    boomerang.timeDelayFlyBack = 0.35f;
    boomerang.flyBackForce = 130;
    boomerang.maxSteerForce = 320;
    // Together with the 0.6 of the hand's body this makes 1, the mass that Held advises for
    // something a fighter carries.
    boomerang.boomerangFlynormalMass = 0.4f;
    boomerang.boomerangFlyFlyMass = 1;
    boomerang.launchSfx = {.clip = "weapons/boomerang_throw"};

    SceneObject& fly = root.AddChild("Boomerang");
    // Filled in: the crook would hook limbs and wring them.
    const Shape shape =
        Shape::Polygon({{-0.4f, -0.1f}, {0, -0.35f}, {4, -0.35f}, {4.4f, -0.1f}, {2.3f, 1.6f}, {1.7f, 1.6f}});
    // Reads the normal mass set above, so that assignment must come first. Gravity is off, which
    // leaves the flight to the weapon's forces.
    boomerang.boomerangFly = AddProjectileBody(fly, shape, boomerang.boomerangFlynormalMass, 0);
    boomerang.boomerangFly->angularDrag = 1.2f;
    // It has to slide round whatever lies on its way home.
    fly.Get<engine::Collider>()->friction = 0;
    fly.Get<engine::Collider>()->restitution = 0.5f;
    auto& grip = fly.Add<engine::FixedJoint>();
    grip.connectedBody = root.Get<engine::Body>();
    // A zero anchor and a zero reference angle lock the boomerang's origin onto the hand's,
    // pointing the same way.
    grip.connectedAnchor = Vec2(0);
    grip.referenceAngle = 0;
    boomerang.jointConnectBoomerangFly = grip;

    effect_kit::AddSprite(fly, "boomerang", fighter::kWeaponOrder);
    AddSwoosh(fly, {2, 0.6f}, 2.2f).time = 0.2f;
    // The hit parts go on the flying body, so it hurts both in the hand and in the air. The weapon
    // is still passed along, since the star takes its colour from there.
    AddHit(fly, {.minDamage = 4, .maxDamage = 16, .bodySound = "weapons/boomerang_hit"}, boomerang);
}

}  // namespace game
