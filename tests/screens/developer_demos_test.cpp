/*
 * Opens the demos of the Developer screen by tapping their captions and checks the log, the
 * skeletons or the flight of a ball. The fixture goes to that screen before each test, so every
 * test starts from its buttons.
 */
#include "core/physics/path_visualization.hpp"
#include "engine/physics/body.hpp"
#include "screen_test.hpp"
#include "screens/preview/skeletal_ui_helper.hpp"

namespace game {
namespace {

using testing::Contains;

class DeveloperDemos : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GoTo("Developer");
    }
};

TEST_F(DeveloperDemos, ItsProbesLogAndTheKeyOneOpensTheChests) {
    Tap("Social login");
    EXPECT_THAT(TakeInfos(), testing::AllOf(Contains("login fb: False"), Contains(testing::StartsWith("value: "))));

    EXPECT_FALSE(CanTap("Chest 1"));
    State<engine::Input>().Push(engine::KeyEvent{engine::Key::Digit1, true});
    RunSeconds(1);
    EXPECT_TRUE(CanTap("Chest 1"));
}

TEST_F(DeveloperDemos, TheMirrorFollowsThePreview) {
    Tap("Skeletons");
    Tap("Suit");
    Tap("Weapon");
    const SkeletalUIMirror& mirror = The<SkeletalUIMirror>();
    // Any skin but the default will do, since the point is that the change made on the preview has
    // reached the mirror's target.
    EXPECT_NE(mirror.skeletalUIDest->SkinName(), "Char/char_default");
    EXPECT_THAT(mirror.skeletalUIDest->CurrentAnimation(0), testing::StartsWith("Action/"));
}

TEST_F(DeveloperDemos, ThePerformerActsOnceOrLoops) {
    Tap("Skeletons");
    const engine::Skeleton& performer = *The<SkeletalUIAnimationSetter>().skeletalUI;
    RunSeconds(3);  // Its timeline has played.
    Tap("Loop");
    RunSeconds(3);
    // Still strumming three seconds after the tap, which shows that the animation repeats.
    EXPECT_EQ(performer.CurrentAnimation(0), "Action/Strum");
    Tap("Once");
    EXPECT_EQ(performer.CurrentAnimation(0), "Action/Punch");
}

TEST_F(DeveloperDemos, AThrownBallFliesAlongThePredictedPath) {
    Tap("Paths");
    Fingers(GetEngine()).TapAt({200, 400});
    RunSeconds(1.5);
    const Vec2 ball = The<engine::Body>().GetTransform().Position2D();
    const auto& path = The<VisualizationPhysic2DWithDistance>().lineRenderer->points;
    // The ball must first be well away from the path's start. Otherwise a ball that never flew
    // would pass the next check by lying on the first point.
    EXPECT_GT(glm::distance(ball, Vec2(path.front())), 5);
    EXPECT_THAT(path, Contains(IsNear(Vec3(ball, 0), 0.2)));
    Tap("Close");
    EXPECT_TRUE(CanTap("Cheats"));
}

}  // namespace
}  // namespace game
