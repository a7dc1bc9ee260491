/*
 * Implements the parts that weapon templates are combined from. AddBody lays the common ground of
 * tag, body and collider; AddHeldBody adds a hinge to it for the hand, and AddProjectileBody makes
 * it a free, fast body. AddHit then stacks separate collision components for push, damage, sound
 * and star on the same object, which needs its body for them to have contacts to react to. The
 * rest supply the looks: art, charge displays and streaks.
 */
#include "content/weapons/weapon_kit.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "ragdoll/damage/collision_send_damage.hpp"
#include "ragdoll/looks/facing.hpp"

namespace game::weapon_kit {
namespace {

using effect_kit::AddBurst;
using effect_kit::AddFlash;

engine::Sprite Art(const std::string& name) {
    return engine::Sprite("art/weapons/" + name + ".svg");
}

engine::Body& AddBody(SceneObject& object, const engine::Shape& shape, float mass) {
    // Held bodies and projectiles alike carry the weapon tag, since both are made here.
    object.tag = kWeaponTag;
    auto& body = object.Add<engine::Body>();
    body.mass = mass;
    object.Add<engine::Collider>(shape);
    return body;
}

/// The outer star takes the tint and the size of the hit. Its children, a bright core and sparks, play along.
engine::ParticleSystem& AddStar(SceneObject& object) {
    auto& star = AddFlash(object, "hit_star", 3.8f, 1);
    AddFlash(star.GetObject(), "hit_core", 2.9f, 2);

    // The sparks hang under the star, so they also go along when AddHit detaches it from a
    // destroyed object.
    auto& sparks = AddBurst(star.GetObject(), "spark", 9, 0);
    sparks.palette = {palette::Sun, palette::Cream};
    sparks.startSize = {1, 1.6f};
    // High speed and strong drag belong together: the sparks shoot out and then slow down instead
    // of flying off.
    sparks.startSpeed = {22, 42};
    sparks.startLifetime = {0.28f, 0.42f};
    sparks.drag = 5;
    sparks.alignToVelocity = true;
    sparks.sizeOverLife = {1, 1, 0};
    return star;
}

}  // namespace

// The hinge comes back without a connected body; joining it to a forearm is left to the weapon
// that stores it.
engine::HingeJoint& AddHeldBody(SceneObject& object, const Held& held) {
    engine::Body& body = AddBody(object, held.shape, held.mass);
    body.inertia = held.inertia;
    body.angularDrag = 2;

    auto& grip = object.Add<engine::HingeJoint>();
    grip.connectedAnchor = fighter::kHandOnForearm;
    grip.referenceAngle = 0;
    grip.useLimits = true;
    // The limits lie evenly around the reference angle of 0, in line with the forearm: the default
    // wrist of 25 allows -25 to 25 degrees.
    grip.lowerAngle = -held.wrist;
    grip.upperAngle = held.wrist;
    return grip;
}

engine::Body& AddProjectileBody(SceneObject& object, const engine::Shape& shape, float mass, float gravityScale) {
    engine::Body& body = AddBody(object, shape, mass);
    body.gravityScale = gravityScale;
    // Turns on continuous collision detection. Without it, a fast body could be in front of a limb
    // in one physics step and behind it in the next.
    body.bullet = true;
    return body;
}

CollisionImpulseForce& AddHit(SceneObject& object, const Hit& hit, Ref<Weapon> weapon) {
    // Knock-back scales the floor, the ceiling and the multiplier alike, so a knockBack of 2 turns
    // 50, 200 and 10 into 100, 400 and 20.
    const auto scaled = [&hit](float min, float max, float multi) {
        return ImpulseForceDataSO{min * hit.knockBack, max * hit.knockBack, multi * hit.knockBack};
    };
    auto& impulse = object.Add<CollisionImpulseForce>();
    impulse.impulseForceTarget = scaled(50, 200, 10);
    impulse.impulseForceTargetAllPart = scaled(0.5f, 2, 0.1f);  // The default tears hinges open.
    // A tenth of the target's push at a knockBack of 1. It isn't scaled, so a weapon that knocks
    // others farther doesn't kick its own side harder.
    impulse.impulseForceSelf = {5, 20, 1};
    impulse.ignoreImpulseForceToSelf = !hit.recoil;
    impulse.ignoreEnvironment = hit.ignoreEnvironment;

    auto& damage = object.Add<CollisionSendDamage>();
    damage.minDamage = hit.minDamage;
    damage.maxDamage = hit.maxDamage;

    auto& sound = object.Add<CollisionSFX>();
    sound.sfxTouchBody = {.clip = hit.bodySound, .pitch = {0.9f, 1.1f}};
    sound.sfxTouchWeapon = {.clip = "battle/weapon_clash", .pitch = {0.9f, 1.15f}};

    engine::ParticleSystem& star = AddStar(object);
    auto& effect = object.Add<CollisionVFX_ExplosionStar>();
    effect.particleSystem = star;
    effect.maxLarge = 1.6f;
    // Without a weapon there is no owner to take a colour from, and the star keeps its own.
    if (weapon) object.Add<AutoSetColorFromWeapon_For_CollisionVFX_ExplosionStar>().weapon = std::move(weapon);

    if (hit.destroys) {
        // As a child, the star would vanish together with the object. It moves to the top level
        // instead and gets one second to finish, more than the 0.42 that its sparks live at most.
        impulse.onImpulseForce.Add(star, [&star] {
            star.GetObject().SetParent(nullptr);
            star.GetObject().DestroyAfter(1);
        });
        object.Add<CollisionDestroy>();
    }
    return impulse;
}

SceneObject& AddArt(SceneObject& object, const std::string& name) {
    // The art is a child of its own, so that the mirroring acts on the picture and not on the
    // object with the body and the collider.
    SceneObject& art = object.AddChild("Art");
    art.Add<engine::SpriteRenderer>(Art(name), fighter::kWeaponOrder);
    art.Add<UprightMirror>();
    return art;
}

EffectProgressor& AddChargeGlow(SceneObject& art, const std::string& name) {
    auto& progress = art.Add<AllInOneShaderProgress>();
    // Drawn one order above the art, which it covers.
    progress.renderer = art.Add<engine::ClippedSprite>(Art(name), fighter::kWeaponOrder + 1);
    return progress;
}

EffectProgressor& AddChargeBar(SceneObject& art, Vec2 from, float length) {
    SceneObject& bar = art.AddChild("Charge", from);
    auto& line = bar.Add<engine::LineRenderer>();
    line.sortingOrder = fighter::kWeaponOrder + 1;
    // The points are relative to the bar, so the line moves and turns with the weapon.
    line.useWorldSpace = false;
    line.points = {Vec3(0), Vec3(length, 0, 0)};
    line.startWidth = line.endWidth = 0.2f;

    auto& progress = bar.Add<LineRendererProgress>();
    progress.lineRenderer = line;
    progress.colorNotFull = {palette::Cream};
    progress.colorFull = {palette::Sun};
    // Comes last, because it needs the line and both colours in place to show the full bar.
    progress.SetProgress(1);
    return progress;
}

engine::TrailRenderer& AddSwoosh(SceneObject& object, Vec2 point, float width) {
    auto& trail = object.AddChild("Swoosh", point).Add<engine::TrailRenderer>();
    trail.sortingOrder = fighter::kTrailOrder;
    trail.time = 0.14f;
    trail.startWidth = width;
    trail.startColor = palette::White.WithAlpha(0.7f);
    trail.endColor = palette::White.WithAlpha(0.2f);
    // A new point is laid only after 0.4 units of movement, so a weapon that is barely moving adds
    // next to nothing to its streak.
    trail.minVertexDistance = 0.4f;
    return trail;
}

}  // namespace game::weapon_kit
