/*
 * Builds the boxing gloves, the dual swords and the dagger. For the two pairs, AddPair puts one
 * weapon component on the root and a jointed body in each hand, and DressGlove or DressBlade then
 * hangs art, swoosh and hit on each body. The angle given to the dressing must match the one its
 * collider was built with, positive for the left and negative for the right. The gloves also carry
 * a template for the glove they fire, which is a projectile of its own.
 */
#include "content/weapons/close_weapons.hpp"

#include "content/fighter/fighter_layout.hpp"
#include "content/palette.hpp"
#include "content/weapons/effect_kit.hpp"
#include "content/weapons/weapon_kit.hpp"
#include "ragdoll/weapons/boxing_gloves.hpp"
#include "ragdoll/weapons/dagger.hpp"
#include "ragdoll/weapons/dual_sword.hpp"

namespace game {
namespace {

using namespace weapon_kit;
using engine::Shape;

/// Degrees by which the left and the right one are turned apart. Both arms follow one aim, and would show as one.
constexpr float kGloveSplay = 32;
// Applied with opposite signs, so the blades stand 18 degrees apart and the gloves 64.
constexpr float kBladeSplay = 9;

/// Gives each hand a child with a body. The two together weigh what one weapon does.
template <std::derived_from<HandWeapon_TwoWeapon> W>
W& AddPair(SceneObject& root, Shape (*shapeAt)(float angle), float splay) {
    // The component goes on the root, while joints, bodies and colliders go on the two children.
    auto& pair = root.Add<W>();
    pair.requireControlTwoHand = true;
    // The body itself is not turned: the angle goes into the shape, in the body's own space. At
    // 0.55 each, the pair weighs 1.1.
    const auto held = [&](float angle) { return Held{.shape = shapeAt(angle), .mass = 0.55f, .inertia = 1.4f}; };
    pair.weaponJointLeftHand = AddHeldBody(root.AddChild("Left"), held(splay));
    pair.weaponJointRightHand = AddHeldBody(root.AddChild("Right"), held(-splay));
    // Each joint sits on the child it was made for, so that child's body is found through it. The
    // word template is required because the type of pair depends on W.
    pair.weaponRbLeftHand = pair.weaponJointLeftHand->GetObject().template Get<engine::Body>();
    pair.weaponRbRightHand = pair.weaponJointRightHand->GetObject().template Get<engine::Body>();
    root.Add<IgnoreCollisionWeaponSelf>();
    return pair;
}

/// A child in whose space the art of one of a pair points along +x.
SceneObject& AddSplayed(engine::Body& body, float angle) {
    // The collider already holds the angle, and turning the body would turn it twice. Only this
    // child is turned, so that art and swoosh line up with the collider.
    SceneObject& splayed = body.GetObject().AddChild("Splayed");
    splayed.transform.SetLocalAngle(angle);
    return splayed;
}

// A circle looks the same at any angle, so the angle only moves its center: at 32 degrees it lies
// near (0.72, 0.45).
Shape GloveShape(float angle) {
    return Shape::Circle(0.95f, engine::DirectionOf(angle) * 0.85f);
}

Shape BladeShape(float angle) {
    return Shape::Box({4.8f, 0.55f}, engine::DirectionOf(angle) * 1.9f, angle);
}

// Adds what one glove needs on top of the body from AddPair, and returns the record that the
// weapon keeps for that hand.
GlovesInfo& DressGlove(BoxingGloves& gloves, engine::Body& body, float angle, int inFrontOfHand) {
    SceneObject& object = body.GetObject();
    SceneObject& splayed = AddSplayed(body, angle);
    SceneObject& art = AddArt(splayed, "boxing gloves");
    // Subtracting kWeaponOrder makes the offset count from the hand instead: art drawn at the
    // weapon order ends up 1 + inFrontOfHand steps above kHandOrder.
    art.sortingOffset = fighter::kHandOrder + 1 - fighter::kWeaponOrder + inFrontOfHand;
    AddSwoosh(splayed, {0.85f, 0}, 1.5f);

    auto& glove = object.Add<GlovesInfo>();
    glove.rigidbody2D = body;
    glove.collider2D = object.Get<engine::Collider>();
    glove.progressor = AddChargeGlow(art, "glove_charge");
    // Gathered after the art, swoosh and glow are attached; a renderer added later would not be in
    // the list.
    glove.listRenderer = object.GetAllInChildren<engine::Renderer>();
    AddHit(object, {.minDamage = 5.5f, .maxDamage = 17, .knockBack = 0.9f, .bodySound = "weapons/glove_hit"}, gloves);
    return glove;
}

// Unlike a glove, a blade leaves no record in its weapon; it is tied to it only through the hit.
void DressBlade(DualSword& swords, engine::Body& body, float angle, const std::string& art) {
    SceneObject& splayed = AddSplayed(body, angle);
    AddArt(splayed, art);
    AddSwoosh(splayed, {3.5f, 0}, 1.3f);
    AddHit(body.GetObject(),
           {.minDamage = 3.35f, .maxDamage = 13.4f, .knockBack = 0.8f, .bodySound = "weapons/dual_sword_hit"}, swords);
}

// The fired glove flies straight, so it takes the held glove's shape at angle 0, with its center
// 0.85 ahead.
void BuildFlyingGlove(SceneObject& root) {
    auto& bullet = root.Add<BoxingGlovesBullet>();
    bullet.rigidbody2D = AddProjectileBody(root, GloveShape(0), 0.6f, 0.7f);
    bullet.rigidbody2D->angularDrag = 6;
    bullet.collider2D = root.Get<engine::Collider>();
    bullet.collider2D->restitution = 0.3f;
    engine::SpriteRenderer& art = effect_kit::AddSprite(root, "boxing gloves", fighter::kTrailOrder + 1);
    engine::TrailRenderer& exhaust = effect_kit::AddRibbon(root, palette::Sun, 1.3f, 0.18f);

    // Once it has landed it is litter, and looks it. Still swept, it would wrench the knee of a fighter who kicks it.
    auto& impulse = AddHit(root, {.minDamage = 6,
                                  .maxDamage = 12,
                                  .knockBack = 0.7f,
                                  .ignoreEnvironment = false,
                                  .bodySound = "weapons/glove_hit"});
    // Since ignoreEnvironment is false, a wall or floor sets this off as well as a fighter,
    // whichever is struck first.
    impulse.onImpulseForce.Add(impulse, [&impulse, &body = *bullet.rigidbody2D, &art, &exhaust] {
        // Disabling the impulse makes the first hit the last one that this glove deals.
        impulse.SetEnabled(false);
        body.bullet = false;
        exhaust.emitting = false;
        art.color = Color::Hex(0xb9b2cc);
    });
}

}  // namespace

void BuildBoxingGloves(SceneObject& root) {
    auto& gloves = AddPair<BoxingGloves>(root, GloveShape, kGloveSplay);
    // The signs repeat those in AddPair. With 1 and 3, the left glove's art lies two steps above
    // the hand order and the right one's four.
    gloves.glovesLeftInfo = DressGlove(gloves, *gloves.weaponRbLeftHand, kGloveSplay, 1);
    gloves.glovesRightInfo = DressGlove(gloves, *gloves.weaponRbRightHand, -kGloveSplay, 3);
    gloves.fireForce = 80;
    gloves.glovesBullet = {"Flying Glove", BuildFlyingGlove};
    gloves.launchSfx = {.clip = "weapons/glove_launch"};
}

void BuildDagger(SceneObject& root) {
    auto& dagger = AddOneHanded<Dagger>(root, {.shape = Shape::Box({3.7f, 0.6f}, {1.35f, 0})});
    dagger.duration = 0.4f;  // Any longer, and the push at its end comes as a second lurch.
    dagger.coolDown = 4;
    dagger.effectProgressor = AddChargeGlow(AddArt(root, "dagger"), "dagger_charge");
    dagger.sfxSkill = {.clip = "weapons/dagger_dash"};

    engine::ParticleSystem& streaks = effect_kit::AddStream(root, "streak", palette::White, 120);
    // The blade points along +x. The streaks start around a point 3 behind the origin and, at 180
    // degrees with no spread, run straight back from the thrust.
    streaks.GetTransform().SetLocalPosition(Vec2(-3, 0));
    streaks.sortingOrder = fighter::kTrailOrder;
    streaks.palette = {palette::Grape, Color::Hex(0xb9a8ff), palette::White};
    streaks.area = {3, 6};
    streaks.direction = 180;
    streaks.spread = 0;
    streaks.alignToVelocity = true;
    streaks.startSize = {2, 3.6f};
    streaks.startLifetime = {0.25f, 0.4f};
    dagger.vfxSkill = streaks;

    AddSwoosh(root, {2.5f, 0}, 1.1f);
    AddHit(root, {.minDamage = 8.5f, .maxDamage = 25.5f, .knockBack = 0.8f, .bodySound = "weapons/dagger_hit"}, dagger);
}

// The signs and kBladeSplay have to agree with those in AddPair, or the art would leave its
// collider.
void BuildDualSword(SceneObject& root) {
    auto& swords = AddPair<DualSword>(root, BladeShape, kBladeSplay);
    DressBlade(swords, *swords.weaponRbLeftHand, kBladeSplay, "dual_sword_left");
    DressBlade(swords, *swords.weaponRbRightHand, -kBladeSplay, "dual sword");
}

}  // namespace game
