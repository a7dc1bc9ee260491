/*
 * Checks how a fighter is drawn: its two ways of drawing, the flash on a hurt part, a simple skin
 * fixed to a part, headgear that mirrors with the aim, and bones found by name. The tests steer a
 * spawned fighter or set up objects by hand, let frames run, and then compare transforms or
 * colours. Colours are read from the rendered screen, so the camera has to be moved onto the part
 * first.
 */
#include "engine/draw/camera.hpp"
#include "engine/draw/picture.hpp"
#include "ragdoll/damage/ragdoll_part_take_damage_effect.hpp"
#include "ragdoll/looks/bones.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/looks/skin.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

class Looks : public FighterTest {
protected:
    /// What is on the screen in the middle of the part.
    static Color SeenAt(const Sparrer& fighter, const std::string& partId) {
        const Vec2 place = fighter.parts->GetPartById(partId)->GetTransform().Position2D();
        // The part has to lie in the centre of the screen, as that is the one pixel read below.
        // The camera stays there afterwards.
        engine::Camera::Main()->GetTransform().SetPosition(place);
        const engine::Picture picture = engine::Picture::OfScreen();
        return picture.At(picture.Width() / 2, picture.Height() / 2);
    }
};

TEST_F(Looks, BothWaysOfDrawingFollowThePartsAndFlashButASuitKeepsItsColours) {
    constexpr Color kGreen = Color::Hex(0x00ff00);
    for (const auto& [skin, skeletal] : {std::pair("viking", false), std::pair("robot", true)}) {
        SCOPED_TRACE(skin);
        // The main colour is green in both rounds, but the robot skin must go on showing its own
        // colour.
        const Color calm = skeletal ? Color::Hex(0xc9d3ea) : kGreen;
        const Sparrer fighter = Sparrer::Spawn({skeletal ? -40 : -10, 0}, "sword");
        RagdollPartGraphicManager& graphics = *fighter.root->Get<RagdollPartGraphicManager>();
        graphics.SetMainColor(kGreen);
        fighter.Wear(skin);
        Steer(fighter, {1, 0}, 0.7);
        Steer(fighter, {}, 1);
        EXPECT_EQ(graphics.skeletalSkin->IsActiveAndEnabled(), skeletal);
        EXPECT_NE(graphics.listPartGraphic.back()->spriteRendererOutline->IsEnabled(), skeletal);

        const SceneObject& leg = fighter.parts->GetPartById("leg right lower")->GetObject();
        // Only the right leg is hurt. The left one is the control that shows the flash stays on
        // the part that was hit.
        leg.Get<Damageable>()->TakeDamage(1);
        RunFrames();
        EXPECT_EQ(SeenAt(fighter, "leg right lower"), leg.Get<RagdollPartTakeDamageEffect>()->effectColor);
        EXPECT_EQ(SeenAt(fighter, "leg left lower"), calm);
        // By now the flash must have faded back to the calm colour.
        RunSeconds(0.7);
        EXPECT_EQ(SeenAt(fighter, "leg right lower"), calm);
    }
}

TEST_F(Looks, ASimpleSkinSitsOnItsPartOrIsRefused) {
    const Sparrer fighter = SpawnFighter();
    auto& skin = Spawn<SkinSimple>();
    const auto equip = [&] { fighter.root->Get<SkinManager>()->EquipSkin(skin); };
    EXPECT_EQ(ThrownBy(equip), "PartId cannot null!");
    // No part goes by this id, and the error must name it so that the wrong skin can be found.
    skin.partIdIsParent = "tail";
    EXPECT_THAT(ThrownBy(equip), testing::HasSubstr("tail"));

    skin.partIdIsParent = "body";
    skin.localPointInPart = {0, 0.5f};
    skin.localRotationInPart = 90;
    equip();
    Steer(fighter, {1, 0}, 1);
    const engine::Transform& torso = fighter.parts->BodyPart().GetTransform();
    // The offset is in the torso's own space, so it is taken through the torso's matrix and turns
    // with it as the fighter moves.
    EXPECT_THAT(skin.GetTransform().Position2D(), IsNear(torso.ToWorld().Point({0, 0.5f}), 1e-3));
    EXPECT_NEAR(skin.GetTransform().Angle(), torso.Angle() + 90, 0.01f);
}

TEST_F(Looks, HeadgearTurnsWithTheAimButNotForANearlyVerticalOne) {
    const Sparrer fighter = SpawnFighter();
    fighter.Wear("viking");
    const engine::Transform& helmet = fighter.root->Get<SkinManager>()->currentSkin->GetTransform();
    // The stick at {0.1, 1} points slightly right, yet the helmet keeps the -1 of the step before.
    // At {1, 1} the aim leans far enough to turn it.
    for (const auto& [stickX, side] : {std::pair(-1.0f, -1), std::pair(0.1f, -1), std::pair(1.0f, 1)}) {
        Steer(fighter, {stickX, 1}, 0.2);
        EXPECT_EQ(helmet.LocalScale().x, side);
    }
}

TEST_F(Looks, BonesAreFoundWhateverTheCaseAndCanBeFollowed) {
    const auto bone = [&](const char* id) -> BoneInfo& { return Spawn<BoneInfo>([&](BoneInfo& own) { own.id = id; }); };
    auto& bones = Spawn<BoneManager>();
    bones.listBone = {bone("Head"), bone("foot")};
    EXPECT_FALSE(bones.GetBoneTransform("tail"));

    auto& follower = Spawn<BoneFollower>();
    follower.boneTarget = bones.GetBoneTransform("HEAD");
    // The bone is turned by 30 degrees below, and the follower must take over its position but
    // stay at angle 0.
    follower.followRotation = false;
    bones.listBone[0]->GetTransform().SetPosition(Vec2(3, 4));
    bones.listBone[0]->GetTransform().SetAngle(30);
    RunFrames();
    EXPECT_EQ(follower.GetTransform().Position2D(), Vec2(3, 4));
    EXPECT_EQ(follower.GetTransform().Angle(), 0);

    auto& clashing = Spawn<BoneManager>();
    // The ids differ only in case, so they would share one entry in a lookup that ignores case.
    clashing.listBone = {bone("Head"), bone("head")};
    EXPECT_THROW(clashing.CacheDictBoneIfNot(), std::invalid_argument);
}

}  // namespace
}  // namespace game
