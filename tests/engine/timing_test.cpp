/*
 * Checks everything that waits for or counts time: routines, physics steps, tweens, sequences, the
 * animator, jobs and the repeatable random draws. Most tests run on a virtual clock of 60 frames a
 * second, so lengths can be stated as exact frame counts. The fixture runs frames until something
 * stops waiting and returns how many that took. The last test leaves the virtual clock to see jobs
 * finish under real threads.
 */
#include <set>
#include <thread>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/async/job.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

class Timing : public EngineTest {
protected:
    /// How many frames the routine, tween or job takes to end.
    template <class Running>
    int FramesOf(const Running& running) {
        int frames = 0;
        // Asks before the first frame, so something already finished counts 0. The limit turns an
        // endless wait into 1000 instead of a hang.
        for (; running.keepWaiting() && frames < 1000; ++frames) RunFrames();
        return frames;
    }

    template <class Wait>
    int FramesWaited(Wait wait) {
        // The wait is passed as a parameter because a coroutine keeps its parameters in its own
        // frame. A captured wait would be gone with this temporary lambda at the first suspension.
        return FramesOf(StartAsync(Owner::None(), [](Wait copy) -> Routine { co_await copy; }(std::move(wait))));
    }
};

struct StepCounter : Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

TEST_F(Timing, WaitsCountTheirOwnClock) {
    EXPECT_EQ(FramesWaited(Seconds(0.1f)), 6);
    // Even a wait of no length costs a frame, while a condition that already holds costs none.
    EXPECT_EQ(FramesWaited(Seconds(0)), 1);
    EXPECT_EQ(FramesWaited(Frames(3)), 3);
    EXPECT_EQ(FramesWaited(Until([] { return true; })), 0);
    EXPECT_EQ(FramesOf(StartAsync(Owner::None(), EndsOfFrames(4))), 4);
    Time::SetScale(0.5f);
    // At half speed one second of game time takes two real seconds, or 120 frames.
    EXPECT_EQ(FramesWaited(Seconds(1)), 120);
    Time::SetScale(0);
    EXPECT_EQ(FramesWaited(RealSeconds(1)), 60);
    // No physics step comes while time stands still, so this runs into the limit of FramesOf.
    EXPECT_EQ(FramesWaited(PhysicsStep()), 1000);
}

TEST_F(Timing, PhysicsTakesFiftyStepsASecondAndNeverHangsAFrame) {
    int& steps = Spawn<StepCounter>().steps;
    RunFrames(61);
    EXPECT_EQ(std::exchange(steps, 0), 50);

    Time::SetScale(0.1f);
    Time::SetFixedStep(0.002f);
    RunFrames(60);
    // 60 frames at a tenth of the speed are 0.1 seconds of game time, which holds 50 steps of
    // 0.002.
    EXPECT_EQ(std::exchange(steps, 0), 50);

    Time::SetScale(1);
    // A step of 0 has to mean no physics rather than a loop that never advances.
    Time::SetFixedStep(0);
    RunFrames();
    EXPECT_EQ(steps, 0);
    // A single frame would hold more than 10^27 steps of this size, so their number must be
    // capped.
    Time::SetFixedStep(1e-30f);
    RunFrames();
    EXPECT_LE(std::exchange(steps, 0), 8);

    Time::SetFixedStep(0.02f);
    // A stall of 30 seconds would owe 1500 steps; the excess is dropped instead of being caught
    // up.
    State<Clock>().Advance(std::chrono::seconds(30));
    RunFrames();
    EXPECT_EQ(steps, 5);
}

Task<int> Halve(int number) {
    co_await NextFrame();
    if (number % 2 != 0) throw std::runtime_error("odd");
    co_return number / 2;
}

TEST_F(Timing, NestedRoutinesPassResultsAndFailuresAndAreUnwoundWhenStopped) {
    // The routine holds its own reference to the list through the parameter. Its loop has no exit
    // but a failure or a stop.
    const auto halveOn = [](int number, std::shared_ptr<std::vector<int>> seen) -> Routine {
        while (true) seen->push_back(number = co_await Halve(number));
    };
    const auto seen = std::make_shared<std::vector<int>>();
    // 12 gives 6, 6 gives 3 and 3 fails, with one frame spent in each call.
    EXPECT_EQ(FramesOf(StartAsync(Owner::None(), halveOn(12, seen))), 3);
    EXPECT_THAT(*seen, ElementsAre(6, 3));
    EXPECT_THAT(TakeExceptions(), ElementsAre("odd"));

    // Stopped while the inner routine still waits, so no 4 is added.
    StartAsync(Owner::None(), halveOn(8, seen)).Stop();
    RunFrames();
    EXPECT_EQ(seen->size(), 2);
    // Both the outer routine and the one it waited for must be destroyed for its reference to be
    // gone.
    EXPECT_EQ(seen.use_count(), 1);
}

TEST_F(Timing, AListenerThatIsARoutineEndsWithItsOwner) {
    struct Counter : Component {
        int* count = nullptr;
        Routine CountOn(int step) {
            // The first addition happens inside Invoke, before any wait. Then one frame adds
            // another 5 and the owner is destroyed, which makes 10.
            for (;; co_await NextFrame()) *count += step;
        }
    };
    int count = 0;
    auto& counter = Spawn<Counter>([&](Counter& it) { it.count = &count; });
    Event<int> event;
    event.Add(&counter, &Counter::CountOn);
    event.Invoke(5);
    RunFrames();
    counter.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(count, 10);
}

TEST_F(Timing, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
    float value = 0;
    int completions = 0;
    const Tween tween = Tween::To(
                            Owner::None(), [&] { return value; }, [&](float now) { value = now; }, 0.3f, 1)
                            .SetDelay(0.5f)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { ++completions; });
    RunFrames(20);
    // Changed during the delay of 30 frames. The tween has to read its start when the delay is
    // over, not when it was built.
    value = 0.1f;
    RunFrames(40);
    // 30 of its 60 frames have passed since the delay: halfway from 0.1 to 0.3.
    EXPECT_NEAR(value, 0.2f, 1e-4);
    EXPECT_EQ(FramesOf(tween), 30);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Timing, TweensFollowTheirClockLoopAndStopWhenKilled) {
    SceneObject& real = SceneObject::Create("real");
    SceneObject& scaled = SceneObject::Create("scaled");
    Time::SetScale(0);
    const Tween yoyo = Tween::Scale(real, 3, 0.5f).SetRealTime().SetLoops(2, LoopType::Yoyo);
    Tween::Move(scaled, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    RunFrames(30);
    // The first half second went up to 3, and the second loop comes back to 1. The other tween has
    // not moved, as game time stands still.
    EXPECT_NEAR(real.transform.LocalScale().x, 3, 1e-3);
    EXPECT_EQ(FramesOf(yoyo), 30);
    EXPECT_EQ(real.transform.LocalScale().x, 1);

    Time::SetScale(1);
    RunFrames(15);
    Tween::KillAllOf(scaled);
    RunFrames(60);
    // 15 of 60 frames covered a quarter of the way to 4, and killing the tween leaves the object
    // there without completing it.
    EXPECT_NEAR(scaled.transform.Position().x, 1, 1e-4);
}

TEST_F(Timing, ASequencePlaysItsPiecesInTurnOnItsOwnClock) {
    SceneObject& object = SceneObject::Create("object");
    std::vector<std::int64_t> calledAt;
    Time::SetScale(0);
    // Append and Join start together, and the callback waits for the longer of them, which ends at
    // 1 second. With the interval one pass lasts 90 frames, so the calls fall on frames 60 and 60
    // + 90.
    const Tween sequence = Sequence(object)
                               .Append(Tween::LocalMove(object, {1, 0, 0}, 0.5f))
                               .Join(Tween::Scale(object, 2, 1))
                               .AppendCallback([&] { calledAt.push_back(Time::FrameCount()); })
                               .AppendInterval(0.5f)
                               .SetLoops(2)
                               .SetRealTime();
    RunFrames(30);
    EXPECT_EQ(object.transform.Position().x, 1);
    EXPECT_LT(object.transform.LocalScale().x, 2);
    // Two passes are 180 frames, of which 30 have run.
    EXPECT_EQ(FramesOf(sequence), 150);
    EXPECT_THAT(calledAt, ElementsAre(60, 150));
}

TEST_F(Timing, TheAnimatorCrossFadesOnATriggerAndReturnsAtTheEnd) {
    float pose = 0;
    auto& animator = Spawn<Animator>([&](Animator& it) {
        it.states = {{"Idle", 1, true, [&](float, float weight) { pose = Lerp(pose, 0.0f, weight); }},
                     {"Wave", 1, false, [&](float, float weight) { pose = Lerp(pose, 10.0f, weight); }}};
        // An empty source name applies in any state. The second row has no condition and is taken
        // when Wave has played to its end.
        it.transitions = {{"", "Wave", [](Animator& self) { return self.TakeTrigger("wave"); }, 0.5f},
                          {"Wave", "Idle"}};
    });
    animator.SetTrigger("wave");
    RunFrames(16);
    EXPECT_TRUE(animator.IsInTransition());
    // One frame takes the trigger and 15 of the fade's 30 follow. Half weight between the poses 0
    // and 10 is 5.
    EXPECT_NEAR(pose, 5, 1e-3);
    RunFrames(20);
    EXPECT_TRUE(animator.IsInState("Wave"));
    RunFrames(60);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(pose, 0);
}

TEST_F(Timing, UnderTheVirtualClockJobsRunOnAnotherThreadBetweenFrames) {
    std::thread::id where;
    const Job job = Job([&] { where = std::this_thread::get_id(); }).Start();
    // Always one frame, however long the thread takes, which keeps runs on this clock repeatable.
    EXPECT_EQ(FramesOf(job), 1);
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST_F(Timing, RandomDrawsKeepTheirBoundsAndRepeatWithTheSeed) {
    const auto draw = [] {
        std::vector<int> draws(200);
        for (int& value : draws) value = Random::Range(-2, 2);
        return draws;
    };
    const std::vector<int> first = draw();
    // The upper bound is left out, so 2 is not drawn.
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-2, -1, 0, 1));
    EXPECT_NE(draw(), first);
    Restart();
    EXPECT_EQ(draw(), first);
}

class RealThreads : public EngineTest {
    void Configure(Config& config) override { config.virtualClock = false; }
};

TEST_F(RealThreads, EveryJobRunsOnceBeforeTheEngineIsGone) {
    std::atomic<int> runs = 0;
    for (int index = 0; index < 100; ++index) {
        // The inner job is started from another thread, possibly while the engine is already
        // stopping. The handles are dropped at once, which must not cancel the work.
        const Job outer([&] { Job([&] { ++runs; }).Start(); });
        index % 10 == 0 ? outer.StartOnOwnThread() : outer.Start();
    }
    StopEngine();
    // Each of the 100 outer jobs starts one inner job, and StopEngine has to wait for both kinds.
    EXPECT_EQ(runs, 100);
}

}  // namespace
}  // namespace game
