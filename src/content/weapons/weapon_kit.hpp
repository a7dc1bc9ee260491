#pragma once

#include <string>

#include "engine/effects/trail_renderer.hpp"
#include "engine/physics/shape.hpp"
#include "ragdoll/damage/collision_effects.hpp"
#include "ragdoll/weapons/effect_progressor.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"

namespace game {

/// The pieces that weapon templates are made of. A held object has its origin in the hand and points along +x, and so
/// does its art. "art/weapons/<id>.svg" is the whole weapon, which previews show too.
namespace weapon_kit {

struct Held {
    engine::Shape shape;
    /// Keep it near 1: at 0.25 the fighter jumps almost twice as high, at 2 half as high.
    float mass = 1;
    float inertia = 2;  ///< Also the strength of the weapon's muscle.
    float wrist = 25;   ///< Degrees to either side of the forearm.
};

/// Adds a body and a collider, and returns the hinge that a hand weapon connects to a forearm.
engine::HingeJoint& AddHeldBody(SceneObject& object, const Held& held);

template <std::derived_from<HandWeapon_OneWeapon_OneHand> W>
W& AddOneHanded(SceneObject& root, const Held& held) {
    auto& grip = AddHeldBody(root, held);
    auto& weapon = root.Add<W>();
    weapon.jointConnectToHand = grip;
    return weapon;
}

/// A free body that doesn't pass through limbs at speed. Never joint it to a fighter.
engine::Body& AddProjectileBody(SceneObject& object, const engine::Shape& shape, float mass = 1,
                                float gravityScale = 1);

struct Hit {
    float minDamage = 4;
    float maxDamage = 20;
    float knockBack = 1;  ///< Against a sword's.
    bool recoil = true;
    bool ignoreEnvironment = true;
    bool destroys = false;  ///< The object goes with its first hit, and leaves the star behind.
    std::string bodySound = "battle/body_hit";
};

/// Makes the contacts of the body on this object push, hurt, sound and spark. Given a weapon, the star takes the colour
/// of its owner.
CollisionImpulseForce& AddHit(SceneObject& object, const Hit& hit = {}, Ref<Weapon> weapon = {});

/// A child that shows "art/weapons/<name>.svg", mirrored while it points left so that its top stays up.
SceneObject& AddArt(SceneObject& object, const std::string& name);
/// A progress display: "art/weapons/<name>.svg", laid over the art and uncovered from the left. It starts full.
EffectProgressor& AddChargeGlow(SceneObject& art, const std::string& name);
/// A progress display: a bar that grows along +x from the point. It starts full.
EffectProgressor& AddChargeBar(SceneObject& art, Vec2 from, float length);
/// The streak that a point leaves when it is swung fast.
engine::TrailRenderer& AddSwoosh(SceneObject& object, Vec2 point, float width);

}  // namespace weapon_kit

}  // namespace game
