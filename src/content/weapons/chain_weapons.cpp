/*
 * Builds two weapons that pair a held handle with a separate striking body, linked by a drawn
 * chain. Each builder first puts the one-handed weapon on the root, then adds the striking body as
 * a child with its own collider and hit, then the chain, and stores references to them in the
 * weapon component. The striking body needs the weapon component to exist already, since its hits
 * are registered with that weapon.
 */
#include "content/weapons/chain_weapons.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/blast.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/looks/chain_links.hpp"
#include "ragdoll/weapons/flail/flail.hpp"
#include "ragdoll/weapons/grapple/grapple.hpp"

namespace game {
namespace {

using namespace weapon_kit;
using engine::Shape;

// The line and the ChainLinks sit on one child and share one sorting order, a step below the
// weapons', so both stay behind the weapon.
engine::LineRenderer& AddChain(SceneObject& root) {
    SceneObject& chain = root.AddChild("Chain");
    auto& line = chain.Add<engine::LineRenderer>();
    // One point for each end of the chain. Only their number is fixed here, not their positions.
    line.points.resize(2);
    line.startWidth = line.endWidth = 0.22f;
    line.startColor = line.endColor = palette::Ink;

    auto& links = chain.Add<ChainLinks>();
    links.line = line;
    links.link = engine::Sprite("art/weapons/chain_link.svg");
    links.sortingOrder = line.sortingOrder = fighter::kWeaponOrder - 1;
    return line;
}

// The ball's center starts 1.6 from the chain's origin with a radius of 1.3, so its near edge is
// 0.3 clear of the handle's tip.
FlailBall& AddBall(Flail& flail) {
    SceneObject& object = flail.GetObject().AddChild("Flail Ball", {1.6f, 0});
    auto& ball = object.Add<FlailBall>();
    ball.flail = flail;
    ball.maxDistance = 6.5f;
    // This has to come before the friction is set below, because it gives the object the collider
    // that is fetched there.
    ball.rigidbody2D = AddProjectileBody(object, Shape::Circle(1.3f), 1.5f);
    ball.rigidbody2D->linearDrag = 1.5f;
    ball.rigidbody2D->angularDrag = 2;
    object.Get<engine::Collider>()->friction = 0.1f;
    ball.explosionRange = AddBlast(
        object, {.radius = 10, .push = 20, .damage = {9, 22}, .color = palette::Grape, .sound = "weapons/flail_blast"});

    // It leaves its fighter's tree, and has to stay in front of either fighter's chain.
    SceneObject& art = AddArt(object, "flail_ball");
    art.sortingOffset = fighter::kSecondFighterOffset;
    flail.effectProgressor = AddChargeGlow(art, "flail_charge");
    AddSwoosh(object, {}, 2.2f);
    AddHit(object, {.minDamage = 10, .maxDamage = 26, .bodySound = "weapons/flail_hit"}, flail);
    return ball;
}

// Builds the hook at the seat, with its contact puff. The hit is registered with the grapple, so
// the weapon must be on its object first.
GrappleHook& AddHook(Grapple& grapple, Vec2 seat) {
    SceneObject& object = grapple.GetObject().AddChild("Hook", seat);
    auto& hook = object.Add<GrappleHook>();
    hook.rigidbody2D = AddProjectileBody(object, Shape::Circle(0.65f, {0.8f, 0}), 0.25f);
    hook.rigidbody2D->bullet = false;  // Until it is launched.
    hook.collisionWithEnvironment = object.Get<engine::Collider>();
    hook.collisionWithEnvironment->friction = 0;
    hook.chainPos = object;
    effect_kit::AddSprite(object, "grapple_hook", fighter::kWeaponOrder);
    AddHit(object,
           {.minDamage = 8, .maxDamage = 12, .knockBack = 0.2f, .recoil = false, .bodySound = "weapons/dagger_hit"},
           grapple);

    engine::ParticleSystem& bite = effect_kit::AddPuff(object, "spark", palette::Cream, 2.5f);
    // The callback keeps references to the grapple and the puff, so both must live as long as the
    // hook reports contacts.
    hook.onContactEnter.Add(grapple, [&grapple, &bite] {
        // Only a contact made in flight shows a bite; in any other state there is neither puff nor
        // sound. The state must still be LaunchHook when this listener runs.
        if (grapple.weaponState() != Grapple::WeaponState::LaunchHook) return;
        bite.Play();
        engine::SoundManager::Play({.clip = "weapons/grapple_bite"});
    });
    return hook;
}

}  // namespace

void BuildFlail(SceneObject& root) {
    // The chain starts at the origin, so that lies at the handle's tip.
    constexpr Vec2 kGrip{-1.9f, 0};
    auto& flail = AddOneHanded<Flail>(root, {.shape = Shape::Box({2.4f, 0.5f}, {-1.2f, 0})});
    // The hinge and the handle's art both use kGrip. Moving one without the other would show the
    // hand beside the handle.
    flail.jointConnectToHand->anchor = kGrip;
    root.Get<engine::Collider>()->isTrigger = true;  // The owner ignores only the ball.
    root.Get<engine::Body>()->centerOfMass = kGrip / 2.0f;
    AddArt(root, "flail_handle").transform.SetLocalPosition(kGrip);
    flail.duration = 1;
    flail.flailBall = AddBall(flail);
    flail.line = AddChain(root);
}

void BuildGrapple(SceneObject& root) {
    // The hook's circle ends 0.8 + 0.65 = 1.45 ahead of its origin. Seated here it reaches 3.55,
    // just short of the launcher's box, which ends at 1.5 + 2.1 = 3.6.
    constexpr Vec2 kSeat{2.1f, 0};
    // The launcher's collider covers the seated hook, whose own is off.
    auto& grapple = AddOneHanded<Grapple>(root, {.shape = Shape::Box({4.2f, 0.9f}, {1.5f, 0}), .mass = 0.85f});
    grapple.hookLauchSpeed = 85;
    grapple.pullBodyToHookSpeed = 55;
    grapple.giveUpAfter = 2.5f;
    grapple.grappleHook = AddHook(grapple, kSeat);
    grapple.chain = AddChain(root);
    grapple.sfxLaunchHook = {.clip = "weapons/grapple_launch"};
    root.Add<IgnoreCollisionWeaponSelf>();

    auto& seat = root.Add<engine::FixedJoint>();
    // The hook's body exists only after AddHook, so the joint is made last. It holds the hook's
    // origin on kSeat, with no turn between the two.
    seat.connectedBody = grapple.grappleHook->rigidbody2D;
    seat.anchor = kSeat;
    seat.connectedAnchor = Vec2(0);
    seat.referenceAngle = 0;
    grapple.fixedJointToHook = seat;

    AddArt(root, "grapple_launcher").sortingOffset = 1;
    AddSwoosh(root, {2.4f, 0}, 1.2f);
    AddHit(root, {.minDamage = 4.5f, .maxDamage = 18.5f}, grapple);
}

}  // namespace game
