#include "content/fighter/fighter_template.hpp"

#include "content/fighter/fighter_bars.hpp"
#include "content/fighter/fighter_body.hpp"
#include "content/fighter/fighter_layout.hpp"
#include "content/fighter/fighter_rig.hpp"
#include "content/maps/pickups.hpp"
#include "content/palette.hpp"
#include "core/components/component_manager.hpp"
#include "engine/skeleton/skeleton_slot_renderer.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/body/muscle_drivers.hpp"
#include "ragdoll/control/jump_controller.hpp"
#include "ragdoll/control/movement_controller.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/control/ragdoll_ai.hpp"
#include "ragdoll/control/ragdoll_animation_controller.hpp"
#include "ragdoll/control/ragdoll_guard.hpp"
#include "ragdoll/looks/ragdoll_face.hpp"
#include "ragdoll/looks/skeleton_tint.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"

namespace game {
namespace {

HandController& AddHands(SceneObject& root, RagdollPartManager& parts) {
    auto& hands = root.Add<HandController>();
    hands.upperLeftHand = parts.GetPartById(RagdollPartLibrary::armLeftUpper);
    hands.lowerLeftHand = parts.GetPartById(RagdollPartLibrary::armLeftLower);
    hands.upperRightHand = parts.GetPartById(RagdollPartLibrary::armRightUpper);
    hands.lowerRightHand = parts.GetPartById(RagdollPartLibrary::armRightLower);
    // It also sizes the shake, which at the default throws the fighter out of sight, and how hard the arms swing up
    // when the stick does: at 12 that swing alone hops a fighter off the ground while it charges a jump.
    hands.force = 8;

    auto& facing = root.Add<RagdollFacing>();
    facing.handController = hands;
    root.Add<RagdollGuard>().facing = facing;
    return hands;
}

MovementController& AddMovement(SceneObject& root, RagdollPartManager& parts) {
    auto& movement = root.Add<MovementController>();
    // The stick held up lifts with ten times this, and the arms' upswing then hops a charging fighter off the ground.
    // At 20, which bore three quarters of the weight of about 260, the hop outlasted the ground's grace and lost the
    // charge; at 8 it still did now and then, when the arms swung over the head. The steering, which pushes only
    // sideways, gives the walk back most of its pace.
    movement.moveForce = 3;
    movement.steering = 90;
    movement.maxSpeedX = 21;
    movement.listPartAddForceUpper = {parts.bodyPoint, parts.GetPartById(fighter::kHeadPart)};
    for (const auto& part : parts.listPart) {
        if (part->id.starts_with("leg")) movement.listPartAddForceLower.push_back(part);
    }

    auto& balance = parts.BodyPart().GetObject().Add<RagdollBalance>();
    balance.listRagdollPart = movement.listPartAddForceUpper;
    balance.force = 11;  // Any stiffer, and getting up ends in a leap.
    return movement;
}

JumpController& AddJump(SceneObject& root) {
    auto& jump = root.Add<JumpController>();
    // About 2 body heights with the stick held up, which the maps' platforms count on.
    jump.jumpForceTotal = 230;
    jump.onChargeProgessChanged.Add(jump, [](float progress) {
        if (progress >= 1) engine::SoundManager::Play({.clip = "battle/jump", .pitch = {0.95f, 1.05f}});
    });
    return jump;
}

void AddControls(SceneObject& root, RagdollPartManager& parts) {
    auto& controller = root.Add<RagdollController>();
    controller.handController = AddHands(root, parts);
    controller.movementController = AddMovement(root, parts);
    controller.jumpController = AddJump(root);
    controller.ragdollAnimationController = root.Add<RagdollAnimationController>();
    controller.ragdollAnimationController->animator = AddFighterRig(root);
    controller.weaponManager = root.Add<WeaponManager>();
}

void AddFace(SceneObject& head, CharacterHp& hp) {
    SceneObject& object = head.AddChild("Face");
    object.Add<FacingMirror>();
    auto& face = object.Add<RagdollFace>();
    face.characterHp = hp;
    face.calm = engine::Sprite("art/fighter/eyes.svg");
    face.hurt = engine::Sprite("art/fighter/eyes_hurt.svg");
    face.dead = engine::Sprite("art/fighter/eyes_dead.svg");
    face.eyes = object.Add<engine::SpriteRenderer>(face.calm, fighter::kFaceOrder);
}

void AddSkeleton(SceneObject& root, RagdollPartGraphicManager& graphics) {
    SceneObject& object = root.AddChild("Skeleton");
    auto& skeleton = object.Add<engine::Skeleton>();
    skeleton.sortingOrder = fighter::kFillOrder;
    skeleton.Load(fighter::kSkeleton);
    for (const auto& part : graphics.listPartGraphic) skeleton.PinBone(part->GetObject().name, part->GetObject());
    skeleton.Bone(fighter::kHeadPart).Add<FacingMirror>();
    for (const char* hand : {"hand left", "hand right"}) {
        skeleton.Bone(hand).Add<engine::SkeletonSlotRenderer>(hand).sortingOrder = fighter::kHandOrder;
    }
    object.Add<SkeletonTint>().graphicManager = graphics;
    object.SetActive(false);
    graphics.skeletalSkin = skeleton;
}

/// The children that the component manager finds.
void AddManaged(SceneObject& root) {
    SceneObject& managed = root.AddChild("Managed");
    root.Add<ComponentManager>().childComponentsManagedParent = managed;

    auto& ai = managed.AddChild("AI").Add<RagdollAI>();
    ai.ragdollPartManager = root.Get<RagdollPartManager>();
    ai.ragdollController = root.Get<RagdollController>();

    auto& input = managed.AddChild("Player Input").Add<PlayerInput>();
    input.ragdollController = ai.ragdollController;
    input.m_useKeyboard = false;  // The keys work the joysticks instead.

    auto& switcher = root.Add<PlayerInputOrAISwitcher>();
    switcher.playerInput = input;
    switcher.ragdollAI = ai;
    switcher.itemCollector = AddItemCollector(ai.ragdollPartManager->BodyPart().GetObject());
    switcher.SwitchToAI();

    AddFighterBars(managed.AddChild("Bars"), root);
}

void BuildFighter(SceneObject& root) {
    AddFighterBody(root);
    RagdollPartManager& parts = *root.Get<RagdollPartManager>();
    AddControls(root, parts);

    auto& hp = root.Add<CharacterHp>();
    hp.onDead.Add(hp, [] { engine::SoundManager::Play({.clip = "battle/death"}); });

    RagdollPartGraphicManager& graphics = *root.Get<RagdollPartGraphicManager>();
    graphics.SetMainColor(palette::Sky);
    root.Add<SkinManager>();
    AddFace(parts.GetPartById(fighter::kHeadPart)->GetObject(), hp);
    AddSkeleton(root, graphics);
    AddManaged(root);
}

}  // namespace

void RegisterFighter() {
    Template::Register(kFighterTemplate, BuildFighter);
}

}  // namespace game
