/*
 * Drives the character and icon previews on a bare canvas and reads the outcome back as skin
 * names, the animation on track 0, sprite paths below a bone or pixels of the drawn screen. The
 * fixture builds one preview for each test and keeps that preview's own skeleton at hand, so a
 * test commands the one and inspects the other. Tests that need icons, a second figure, a mirror
 * or a timeline add them to the same scene. Several tests stop game time and still let seconds
 * pass, to show that the previews work under a paused game.
 */
#include "content/preview/character_preview.hpp"

#include "content/content.hpp"
#include "content/kit/canvases.hpp"
#include "content/kit/placement.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "engine/draw/picture.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/ui/sprite_graphic.hpp"
#include "ragdoll/looks/skin.hpp"
#include "screens/preview/character_previewer_v2.hpp"
#include "screens/preview/dangling_weight.hpp"
#include "screens/preview/skeletal_extensions.hpp"
#include "screens/preview/skeletal_ui_animation_timeline.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Previews : public EngineTest {
protected:
    void BeforeStart() override { RegisterContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        screen = SceneObject::Create("Screen");
        kit::Canvas(*screen);
        preview = AddCharacterPreview(*screen, 1000);
        skeleton = preview->skeletalUIHelper->skeletalUI();
    }

    // Fills in just the two containers and the label that the tests read, and does so before
    // LoadSkin or LoadWeapon is called. It can be const because it changes the object behind
    // `screen`, not the fixture's own fields.
    CharacterPreviewerV2& AddIconPreview() const {
        auto& icons = screen->Add<CharacterPreviewerV2>();
        icons.listSkinContainer = kit::Node(*screen, "Skin", Vec2(100));
        icons.listWeaponContainer = kit::Node(*screen, "Weapon", Vec2(100));
        icons.textWeaponName = kit::Node(*screen, "Name").Add<engine::Label>();
        return icons;
    }

    /// The skins' and weapons' art that can be seen on a bone.
    Texts ShownOn(const char* bone) const {
        Texts paths;
        // Without the argument `true` the search passes over inactive objects. A hat or weapon
        // that was made earlier and is now hidden therefore does not count as shown.
        for (const auto& graphic : skeleton->Bone(bone).GetAllInChildren<engine::SpriteGraphic>()) {
            // The body's own pieces hang on the same bones. Leaving them out lets an empty result
            // mean that nothing has been put on.
            if (!graphic->sprite.Path().starts_with("art/fighter/")) paths.push_back(graphic->sprite.Path());
        }
        return paths;
    }

    // Takes the colour from the finished picture rather than from a sprite, so the result also
    // depends on what is drawn on top. The bone has to lie within the screen.
    Color SeenAt(const char* bone) const {
        const engine::Picture picture = engine::Picture::OfScreen();
        const glm::ivec2 pixel = skeleton->Bone(bone).transform.Position2D();
        // Positions count up from the bottom and picture rows count down from the top. In a
        // picture 800 high, a bone at y = 300 is read from row 500.
        return picture.At(pixel.x, picture.Height() - pixel.y);
    }

    Ref<SceneObject> screen;
    Ref<CharacterPreviewer_Skeletal> preview;
    Ref<engine::Skeleton> skeleton;
};

TEST_F(Previews, OneHatAndOneWeaponShowAtATimeAndNoneIsMadeTwice) {
    for (const char* skin : {"viking", "robot", "viking"}) preview->PreviewSkin(skin);
    for (const char* weapon : {"hammer", "lance", "hammer"}) preview->PreviewWeapon(weapon);
    EXPECT_THAT(ShownOn("head"), ElementsAre("art/skins/viking.svg"));
    EXPECT_THAT(ShownOn("r_weapon"), ElementsAre("art/weapons/hammer.svg"));
    // Robot is a suit that replaces the skeleton's skin, while viking is only a hat. Going back to
    // viking must therefore restore the default body as well.
    EXPECT_EQ(skeleton->SkinName(), "Char/char_default");
    // Here `true` counts the hidden installers too. The six requests above name four different
    // items, so the repeated viking and hammer must have reused theirs; one installer per request
    // would make six.
    EXPECT_EQ(screen->GetAllInChildren<PreviewInstaller>(true).size(), 4u);

    preview->PreviewSkin("robot");
    // An empty id takes the weapon off. No frame runs before the checks, so the pieces must vanish
    // and the idle animation must start within the call itself.
    preview->PreviewWeapon("");
    EXPECT_EQ(skeleton->SkinName(), "robot");
    EXPECT_THAT(ShownOn("head"), IsEmpty());
    EXPECT_THAT(ShownOn("r_weapon"), IsEmpty());
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle/Idle");
    // An unknown skin id throws, and the message has to name it.
    EXPECT_THAT(ThrownBy([&] { preview->PreviewSkin("nobody"); }), testing::HasSubstr("nobody"));
}

TEST_F(Previews, ASuitKeepsItsColoursAndTheChoiceReturnsWithoutIt) {
    preview->PreviewColor("c1");
    RunFrames();
    EXPECT_EQ(SeenAt("leg left lower"), RagdollColorTable::GetColorById("c1"));
    preview->PreviewSkin("robot");
    // Chosen while the suit is on, so it must change nothing yet but be remembered. The leg keeps
    // the suit's own colour, and c2 appears once viking brings the default body back.
    preview->PreviewColor("c2");
    EXPECT_EQ(SeenAt("leg left lower"), Color::Hex(0xc9d3ea));
    preview->PreviewSkin("viking");
    preview->PreviewWeapon("hammer");
    EXPECT_EQ(SeenAt("hand right"), RagdollColorTable::GetColorById("c2")) << "the fist lies over the grip";
}

TEST_F(Previews, AWeaponActsThenIdlesAndItsLatePiecesAppearEvenWhilePaused) {
    // Game time stands still at scale 0 while RunSeconds goes on, so the animation and the late
    // piece must not depend on scaled time.
    Time::SetScale(0);
    const float action = preview->skeletalUIHelper->FindAnimationDuration("Action/Slash");
    // The second round asks for the sword that is already shown. Its action must start over and
    // its charge must be hidden again until the action is done, not stay visible from the first
    // round.
    for (int showing = 0; showing < 2; ++showing) {
        preview->PreviewWeapon("sword");
        // The checks lie on both sides of the action's end: first 0.15 s before it, then 0.05 s
        // after it, since -0.15 + 0.2 = 0.05. The change to idle and the charge must both fall
        // between them.
        RunSeconds(action - 0.15);
        EXPECT_EQ(skeleton->CurrentAnimation(0), "Action/Slash");
        EXPECT_THAT(ShownOn("r_weapon"), ElementsAre("art/weapons/sword.svg"));
        RunSeconds(0.2);
        EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle/Idle");
        EXPECT_THAT(ShownOn("r_weapon"), ElementsAre("art/weapons/sword.svg", "art/weapons/sword_charge.svg"));
    }
}

TEST_F(Previews, AWeightOnAChainHangsDownAndTrailsBehindItsHandEvenWhilePaused) {
    Time::SetScale(0);
    // A negative x scale turns the hand's local directions round. The weight must hang and trail
    // the same way on the screen in both cases.
    for (const float mirror : {1.0f, -1.0f}) {
        SceneObject& hand = kit::Node(*screen, "Hand", Vec2(10));
        hand.transform.SetLocalScale({mirror, 1, 1});
        SceneObject& chain = hand.AddChild("Chain");
        chain.Add<DanglingWeight>().length = 50;
        // The weight sits 50 along the chain's own x axis, which equals `length`. Hanging down
        // thus means that the chain has turned this axis downwards, and the lambda works out the
        // place anew at each call.
        const auto weight = [&chain] { return Vec2(chain.transform.TransformPoint({50, 0, 0})); };
        const float reach = glm::distance(weight(), chain.transform.Position2D());  // On the screen's scale.

        // Gives the swing time to die down, so that the weight rests below its pivot to within 1.
        RunSeconds(4);
        const Vec2 pivot = chain.transform.Position2D();
        EXPECT_NEAR(weight().x, pivot.x, 1) << mirror;
        EXPECT_NEAR(weight().y, pivot.y - reach, 1) << mirror;

        hand.transform.SetLocalPosition(hand.transform.LocalPosition() + Vec3(40, 0, 0));
        // Only two frames pass, because the lag has to be caught before the weight swings back.
        // The hand has jumped to the right, so the weight must still be left of the pivot by more
        // than a quarter of its reach. The distance check then shows that the chain turned and did
        // not stretch.
        RunFrames(2);
        EXPECT_LT(weight().x, chain.transform.Position2D().x - reach / 4) << mirror;
        EXPECT_NEAR(glm::distance(weight(), chain.transform.Position2D()), reach, 1) << mirror;
        hand.Destroy();
    }
}

TEST_F(Previews, APairGoesIntoBothHandsAndAMissingBoneIsReported) {
    auto& pair = Template("Preview/Weapon/dual sword").Instantiate<PreviewInstaller>();
    pair.InstallToTarget(preview->GetObject());
    EXPECT_EQ(ShownOn("l_weapon"), Texts{"art/weapons/dual_sword_left.svg"});
    EXPECT_EQ(ShownOn("r_weapon"), Texts{"art/weapons/dual sword.svg"});
    pair.SetActiveOnTarget(preview->GetObject(), false);
    EXPECT_THAT(ShownOn("l_weapon"), IsEmpty());

    // Instantiated as the weapon's installer to get at `boneId`. The skeleton has no bone of the
    // name set below, and installing must report that as one error instead of throwing.
    auto& lost = Template("Preview/Weapon/hammer").Instantiate<WeaponPreviewInstaller>();
    lost.boneId = "tail";
    lost.InstallToTarget(preview->GetObject());
    EXPECT_THAT(TakeErrors(), ElementsAre("Bone null: tail"));
}

TEST_F(Previews, EveryRowOfTheTablesCanBeShown) {
    CharacterPreviewerV2& icons = AddIconPreview();
    // A piece may leave a sprite empty, so an empty one passes. A sprite that is set must have a
    // width above zero.
    const auto expectArt = [](const engine::Sprite& art) { EXPECT_TRUE(!art || art.Bounds().Size().x > 0); };
    const auto expectDrawn = [&](const SceneObject& container, const engine::Sprite& icon) {
        const auto shown = container.GetAllInChildren<engine::Image>();
        // Exactly one image means that the icon of the row before has gone. A failed ASSERT leaves
        // only this lambda, which protects `shown[0]` and lets the loop go on to the next row.
        ASSERT_EQ(shown.size(), 1u) << icon.Path();
        EXPECT_EQ(shown[0]->sprite, icon);
        expectArt(icon);
    };
    for (const auto& row : RagdollSkinTable::Rows()) {
        preview->PreviewSkin(row->id);
        icons.LoadSkin(row->id);
        // Compares two truths: a suit must give the skeleton its own id as skin name, and a hat
        // must not. The next check is the counterpart, as the head carries added art just when the
        // row is no suit.
        EXPECT_EQ(skeleton->SkinName() == row->id, row->isSkeletalSkin) << row->id;
        EXPECT_EQ(ShownOn("head").empty(), row->isSkeletalSkin) << row->id;
        expectDrawn(*icons.listSkinContainer, row->GetIconSprite(0));
    }
    for (const auto& row : RagdollWeaponTable::Rows()) {
        preview->PreviewWeapon(row->id);
        icons.LoadWeapon(row->id);
        // One matching piece is enough, since a weapon can have several, such as the sword and its
        // charge.
        EXPECT_THAT(ShownOn("wrist right"), testing::Contains(testing::StartsWith("art/weapons/" + row->id)));
        EXPECT_EQ(icons.textWeaponName->Text(), row->name);
        expectDrawn(*icons.listWeaponContainer, row->GetIconSprite(0));
    }
    // Runs after both loops and includes hidden objects, so it covers the art of every item made
    // on the way, not just the last one shown.
    for (const auto& graphic : screen->GetAllInChildren<engine::SpriteGraphic>(true)) expectArt(graphic->sprite);
    for (const auto& [name, skin] : skeleton->Data().skins) {
        for (const auto& piece : skin)
            std::ranges::for_each(std::array{piece.outline, piece.fill, piece.detail}, expectArt);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Previews, EverySkinFightsInWhatItsPreviewShows) {
    for (const auto& row : RagdollSkinTable::Rows()) {
        preview->PreviewSkin(row->id);
        // Version 0 is the first player's. A suit is compared by its skin name and a hat by the
        // path of its sprite, because the two are stored in different components.
        const SceneObject& worn = row->GetSkinPrefab(0).Instantiate();
        if (row->isSkeletalSkin) {
            EXPECT_EQ(worn.Get<SkinSkeletal>()->skeletalSkinName, skeleton->SkinName());
        } else {
            EXPECT_THAT(ShownOn("head"), ElementsAre(worn.Get<engine::SpriteRenderer>()->sprite.Path()));
        }
    }
}

TEST_F(Previews, PlayerTwoWearsEverySuitInOtherColoursInPreviewAndFight) {
    auto& second = AddCharacterPreview(*screen, 1000, 1);
    engine::Skeleton& theirs = second.skeletalUIHelper->skeletalUI();
    // Looks up both figures' skins in the first skeleton's data, where `at` throws if a name is
    // missing. Comparing the fills and not the names also catches a second skin that is merely a
    // copy under another name.
    const auto colors = [&skins = skeleton->Data().skins](const std::string& skin) {
        std::vector<Color> fills;
        for (const auto& piece : skins.at(skin)) fills.push_back(piece.color);
        return fills;
    };
    for (const auto& row : RagdollSkinTable::Rows()) {
        if (!row->isSkeletalSkin) continue;
        preview->PreviewSkin(row->id);
        second.PreviewSkin(row->id);
        EXPECT_NE(colors(skeleton->SkinName()), colors(theirs.SkinName())) << row->id;
        const SceneObject& worn = row->GetSkinPrefab(1).Instantiate();
        EXPECT_EQ(worn.Get<SkinSkeletal>()->skeletalSkinName, theirs.SkinName()) << row->id;
    }
}

TEST_F(Previews, TheRandomChoiceShowsNoIconAndAnItemWithoutTemplatesIsReported) {
    CharacterPreviewerV2& icons = AddIconPreview();
    Texts heard;
    for (auto* event : {&icons.onSkinChanged, &icons.onColorChanged, &icons.onWeaponChanged}) {
        event->Add(icons, [&](const std::string& id) { heard.push_back(id); });
    }
    icons.LoadWeapon("sword");
    // No frame has run since the component was added, so its start is still to come and will see
    // this flag. The sword loaded above must then give way to the random choice.
    icons.autoLoadOnStart = true;
    RunFrames();
    EXPECT_EQ(icons.textWeaponName->Text(), "Random");
    EXPECT_FALSE(icons.listWeaponContainer->GetInChildren<engine::Image>());

    // Keeps the row in the table but leaves it without templates, so that both previews find the
    // id and then have nothing to instantiate.
    RagdollWeaponTable::GetRowById("lance")->listVersion = {{}};
    icons.LoadWeapon("lance");
    preview->PreviewWeapon("lance");
    // The sword comes first, then one empty id each for skin, colour and weapon from the automatic
    // load. The lance adds no entry, so a load that fails raises no event.
    EXPECT_THAT(heard, ElementsAre("sword", "", "", ""));
    EXPECT_THAT(TakeErrors(), ElementsAre("Skin Icon Prefab Null!", "Weapon Preview null"));
}

TEST_F(Previews, AMirrorRepeatsSkinsAndAnimationsAndTheQueueIsAlwaysTrackZero) {
    SkeletalUIHelper& source = *preview->skeletalUIHelper;
    engine::Skeleton& twin = AddFigure(*screen, 500).skeletalUI();
    Spawn<SkeletalUIMirror>([&](SkeletalUIMirror& mirror) {
        mirror.skeletalUIHelper = source;
        mirror.skeletalUIDest = twin;
    });
    source.SetSkinClean("robot");
    source.SetAnimationClean(0, "Action/Smash", false);
    // Names track 1, yet Aim must turn up on track 0 of both figures. The wait of 0.35 s ends just
    // after the delay of 0.3 s.
    source.AddAnimation(1, "Idle/Aim", true, 0.3f);
    EXPECT_EQ(twin.SkinName(), "robot");
    EXPECT_EQ(twin.CurrentAnimation(0), "Action/Smash");
    RunSeconds(0.35);
    EXPECT_EQ(twin.CurrentAnimation(0), "Idle/Aim");
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle/Aim");
}

TEST_F(Previews, TheExtensionsChangeSkinsAndCutToAnAnimation) {
    using SetSkin = void (*)(engine::Skeleton&, std::string_view);
    // Each function gets a different skin, so a name left over from the round before cannot make
    // the next one pass.
    for (const auto& [setSkin, skin] :
         std::initializer_list<std::pair<SetSkin, const char*>>{{SkeletalUIExtension::SetSkinClean, "robot"},
                                                                {SkeletalAnimationExtension::SetSkin, "ninja"},
                                                                {SkeletalAnimatorExtension::SetSkin, "dino"}}) {
        setSkin(*skeleton, skin);
        EXPECT_EQ(skeleton->SkinName(), skin);
    }
    // Queued so that the call below has something to clear. If Punch stayed in the queue, it could
    // still replace Guard during the three seconds.
    skeleton->AddAnimation(0, "Action/Punch", false, 0);
    SkeletalUIExtension::SetAnimationClean(*skeleton, "Idle/Guard", true);
    RunSeconds(3);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle/Guard");
}

TEST_F(Previews, ATimelineHidesItsTargetForTheFirstDelayAndARestartNeverShrinksIt) {
    Time::SetScale(0);
    const engine::Transform& target = skeleton->GetTransform();
    auto& timeline = Spawn<SkeletalUIAnimationTimeline>();
    timeline.skeletalUI = skeleton;
    timeline.targetToScaleToZero = skeleton->GetObject();
    timeline.listData = {{"Action/Smash", 1}, {"Idle/Aim", 0.5f, true}};
    RunSeconds(0.9);
    EXPECT_EQ(target.LocalScale(), Vec3(0));
    // Restarts at 0.9 s, just before the first delay of 1 s is over. At the next check 1.8 s have
    // passed since the first start, so a scale of 0 shows that the old run was dropped.
    timeline.RunTimeline();
    RunSeconds(0.9);
    EXPECT_EQ(target.LocalScale(), Vec3(0));
    RunSeconds(0.2);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Action/Smash");
    EXPECT_THAT(target.LocalScale().x, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // Restarts while the target is still growing, 1.1 s into the run. The full scale must not be
    // taken from this moment, or the target would end below 1. After 0.9 + 0.7 = 1.6 s both
    // delays, 1 + 0.5 = 1.5 s, are over and Aim plays.
    timeline.RunTimeline();
    RunSeconds(0.9);
    EXPECT_EQ(target.LocalScale(), Vec3(0));
    RunSeconds(0.7);
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle/Aim");
}

}  // namespace
}  // namespace game
