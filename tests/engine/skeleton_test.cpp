/*
 * Loads a figure of two bones and checks it by the colour at chosen points and by where its hand
 * ends up. The fixture writes two pictures and a JSON description into the data folder; the tests
 * then change skin, tint, animation tracks or parent and compare. Running frames moves the
 * animations on, while Update and Apply pose the figure on the spot.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/assets/assets.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas.hpp"
#include "support/drawing_test.hpp"

namespace game {
namespace {

using namespace engine;

/// Two overlapping squares, one unit wide, with a blue outline: a body, and a hand 0.8 to its right.
class Skeletons : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // With 100 drawing units to one world unit, a fill reaches 0.5 from its bone and an
        // outline 0.7. The torso thus spans -0.7 to 0.7 and the fist 0.1 to 1.5, with its fill
        // from 0.3 to 1.3. The points tested below rest on these numbers.
        Write("fill.svg", R"(<svg viewBox="-50 -50 100 100"><path d="M-50-50H50V50H-50z" fill="#fff"/></svg>)");
        Write("rim.svg", R"(<svg viewBox="-70 -70 140 140"><path d="M-70-70H70V70H-70z" fill="#00f"/></svg>)");
        figure = Spawn<Skeleton>();
        figure->Load(Write("figure.json", R"({"folder": ")" + DataPath().string() + R"(/",
            "bones": [{"name": "body"}, {"name": "hand", "parent": "body", "at": [0.8, 0]}],
            "slots": [{"name": "torso", "bone": "body"}, {"name": "fist", "bone": "hand"}],
            "skins": [{"name": "plain", "slots": {"torso": {"fill": "fill.svg", "outline": "rim.svg"},
                                                  "fist": {"fill": "fill.svg", "outline": "rim.svg"}}},
                      {"name": "red", "base": "plain", "color": "#ff0000", "slots": {"torso": {}}}],
            "animations": {"turn": {"body": {"angle": [[0, 0], [1, 90]]}},
                           "reach": {"hand": {"x": [[0, 0], [1, 2], [2, 0]]}},
                           "vanish": {"fist": {"alpha": [[0, 0]]}}}})")
                         .Path());
    }

    Vec2 Hand() const { return figure->Bone("hand").transform.Position2D(); }

    Ref<Skeleton> figure;
};

TEST_F(Skeletons, OutlinesLieBehindAllFillsAndOnlyFillsAreTinted) {
    figure->color = kRed;
    // Here the fist's outline overlaps the torso's fill, and the fill must win.
    EXPECT_EQ(Seen({0.2f, 0}), kRed);
    EXPECT_EQ(Seen({1.4f, 0}), kBlue);

    figure->color = {};
    figure->SetSkin("red");
    // The red skin empties the torso, and the fist does not reach this far left.
    EXPECT_EQ(Seen({-0.3f, 0}), kBlack);
    // A bone's colour replaces the skin's red instead of mixing with it, and nullopt brings the
    // red back.
    figure->SetBoneColor("hand", Color());
    EXPECT_EQ(Seen({1, 0}), Color());
    figure->SetBoneColor("hand", std::nullopt);
    EXPECT_EQ(Seen({1, 0}), kRed);
    figure->SetAnimation(0, "vanish", true);
    figure->Apply();
    EXPECT_EQ(Seen({1, 0}), kBlack);
}

TEST_F(Skeletons, OnACanvasItIsDrawnInTheCanvassUnitsAndFadesWithIt) {
    SceneObject& screen = Spawn<Canvas>().GetObject();
    figure->GetObject().SetParent(&screen, false);
    figure->GetTransform().SetLocalScale(400);
    figure->GetObject().Add<SkeletonGraphic>();
    RunFrames();
    EXPECT_EQ(Seen({2.5f, 0}), Color());
    EXPECT_EQ(Seen({-1.2f, 0}), kBlue);
    screen.Add<AlphaGroup>().alpha = 0;
    EXPECT_EQ(Seen({0, 0}), kBlack);
}

TEST_F(Skeletons, AQueuedAnimationTakesOverAfterItsDelayAndLoops) {
    figure->SetAnimation(0, "turn", false);
    figure->AddAnimation(0, "reach", true, 1.5f);
    RunSeconds(1.4);
    // The turn has ended at 90 degrees and the reach waits until 1.5 seconds, so the hand is held
    // 0.8 straight up.
    EXPECT_THAT(Hand(), IsNear(Vec2(0, 0.8f), 0.01));
    RunSeconds(3.1);
    EXPECT_EQ(figure->CurrentAnimation(0), "reach");
    // At 4.5 seconds the reach has run for 3. Looping after 2 puts it at 1, where x is 2 more than
    // the 0.8 at rest.
    EXPECT_THAT(Hand(), IsNear(Vec2(2.8f, 0), 0.02));

    figure->SetAnimation(1, "turn", false);
    figure->Update(2);
    // The reach is at 5, again 1 into its loop, while track 1 turns the body, so the 2.8 points
    // up.
    EXPECT_THAT(Hand(), IsNear(Vec2(0, 2.8f), 0.02));
    figure->ClearTrack(0);
    figure->ClearTrack(1);
    figure->SetBonesToSetupPose();
    RunFrames();
    EXPECT_THAT(Hand(), IsNear(Vec2(0.8f, 0), 0.01));
}

TEST_F(Skeletons, APinnedBoneCarriesItsChildrenAlong) {
    SceneObject& part = SceneObject::Create("Part");
    figure->PinBone("body", part);
    part.transform.SetPosition(Vec2(5, 5));
    part.transform.SetAngle(180);
    RunFrames();
    // Turned by 180 degrees, the hand's 0.8 points left: 5 - 0.8 = 4.2.
    EXPECT_THAT(Hand(), IsNear(Vec2(4.2f, 5), 0.01));
}

TEST_F(Skeletons, UnknownNamesAreReported) {
    EXPECT_EQ(ThrownBy([&] { figure->SetSkin("gold"); }), "The skeleton has no skin \"gold\"");
    EXPECT_THROW(figure->SetAnimation(0, "Turn", false), std::invalid_argument);
    const Sprite bad = Write("bad.json", R"({"bones": [{"name": "hand", "parent": "arm"}]})");
    EXPECT_THROW(SkeletonData::Load(bad.Path()), AssetError);
}

}  // namespace
}  // namespace game
