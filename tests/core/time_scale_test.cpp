/*
 * Checks the control of game speed: pauses, immediate changes and gradual ones. The physics step
 * is scaled with the speed, from 0.02 s at normal speed, so both values are compared together.
 */
#include "core/time_scale_controller.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

class TimeScale : public EngineTest {
protected:
    static TimeScaleController& Controller() { return TimeScaleController::Instance(); }
    static Vec2 ScaleAndStep() { return {Time::Scale(), Time::FixedStep()}; }
};

TEST_F(TimeScale, PausesDoNotNestAndAChangeWaitsForTheirEnd) {
    TakeInfos();
    Controller().CancelPauseTime();
    Controller().PauseTime();
    Controller().PauseTime();
    // Stored during the pause and applied when it ends. A single cancel is enough despite two
    // pauses, and the step becomes 0.02 * 0.5 = 0.01.
    Controller().ChangeTime(0.5f);
    EXPECT_EQ(ScaleAndStep(), Vec2(0, 0.02f));
    Controller().CancelPauseTime();
    EXPECT_EQ(ScaleAndStep(), Vec2(0.5f, 0.01f));
    EXPECT_THAT(TakeInfos(), testing::ElementsAre("<color=red>Không đang pause time</color>",
                                                  "<color=red>Đang pause time rồi</color>"));
}

TEST_F(TimeScale, ASmoothChangeRunsInRealTimeAndStandsStillDuringAPause) {
    Controller().ChangeTimeSmooth(0.1f, 1);
    EXPECT_EQ(Time::Scale(), 1);
    RunFrames(30);
    // Half of the second has passed: 1 - 0.9 * 0.5 = 0.55, with a step of 0.011.
    EXPECT_THAT(ScaleAndStep(), IsNear(Vec2(0.55f, 0.011f), 1e-4));
    Controller().PauseTime();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    Controller().CancelPauseTime();
    RunFrames(15);
    // The pause did not count, so 45 of 60 frames are done: 1 - 0.9 * 0.75 = 0.325.
    EXPECT_NEAR(Time::Scale(), 0.325f, 1e-4);
    RunFrames(16);
    EXPECT_EQ(Time::Scale(), 0.1f);

    Controller().ChangeTimeSmooth(2, 0);
    EXPECT_EQ(Time::Scale(), 2);
    Controller().ChangeTimeSmooth(0.1f, 1);
    Controller().CancelChangeTime();
    RunFrames(5);
    // Cancelling returns to normal speed, not to the 2 that was set before, and ends the gradual
    // change.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeScale, ANewSceneRunsAtNormalSpeed) {
    Controller().ChangeTime(0.1f);
    Controller().PauseTime();
    ChangeScene();
    EXPECT_EQ(ScaleAndStep(), Vec2(1, 0.02f));
    EXPECT_FALSE(Controller().timePausing());
}

}  // namespace
}  // namespace game
