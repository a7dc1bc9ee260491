/*
 * Exercises tokens that carry a result or a failure from one piece of work to its listeners, and
 * the main-thread queue and worker tasks built around them. Callbacks append to a shared list of
 * texts, so a test can compare both what ran and in which order. Queued work moves on when a test
 * runs frames, while a token completed on the main thread calls its listeners at once. Expected
 * log entries are taken and compared along the way.
 */
#include <barrier>
#include <thread>

#include "core/async/task_waits.hpp"
#include "core/async/thread_utility.hpp"
#include "engine/time/clock.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ThreadUtility::ExecuteInMainThread;

std::exception_ptr Failure(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

class Async : public EngineTest {
protected:
    // The text is captured by value because the returned callback usually runs after the argument
    // is gone; the list is reached through the fixture, which must still be alive then.
    auto Note(const std::string& text) {
        return [this, text] { calls.push_back(text); };
    }

    Texts calls;
};

TEST_F(Async, ATokenCompletesOnceAndRunsEachCallbackInItsOwnGuard) {
    const TokenWait<int> token(false);
    // A token built with false is unfinished but not yet started, so keepWaiting and IsWaiting
    // disagree until StartWait is called.
    EXPECT_TRUE(token.keepWaiting() && !token.IsWaiting());
    token.StartWait();
    EXPECT_TRUE(token.IsWaiting());
    EXPECT_EQ(ThrownBy([&] { token.Result(); }), "There are currently no results. Please wait to finished");

    // The null callback accounts for the single exception taken below and does not stop its
    // neighbours. The last callback registers another on a token that is already complete, and
    // that one runs without a frame.
    token.OnFinish(Note("first")).OnFinish(nullptr).OnFinish([&](const auto& self) { self.OnFinish(Note("nested")); });
    token.SetResult(5);
    token.SetResult(6);
    token.SetException(Failure("late"));
    EXPECT_EQ(token.Result(), 5);
    EXPECT_THAT(calls, ElementsAre("first", "nested"));
    EXPECT_EQ(TakeExceptions().size(), 1);
    TokenWait<>::CreateFinished(Failure("failed")).SetFinished();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("TokenWait finished, cannot set result!", "TokenWait finished, cannot set exception!",
                            "TokenWait finished, cannot set finished!"));
}

TEST_F(Async, ATokenOfTwoNeedsBothResultsInEitherOrderOrFails) {
    const TokenWait<int, std::string> pair;
    pair.OnFinish(Note("done"));
    pair.SetResult2("kept");
    pair.SetResult2("dropped");
    // The second result is already stored, but it stays unreadable until the first arrives as
    // well.
    EXPECT_EQ(ThrownBy([&] { pair.Result2(); }), "TokenWait is not finished. Please wait!");
    pair.SetResult1(1);
    EXPECT_EQ(pair.Result2(), "kept");
    EXPECT_THAT(calls, ElementsAre("done"));

    const TokenWait<int, int> failing;
    failing.SetResult1(1);
    failing.SetException(Failure("broken"));
    // The failure has completed the token, so this result is refused with the general message, not
    // the one about result 2. Even the first result, stored earlier, now rethrows the failure.
    failing.SetResult2(2);
    EXPECT_EQ(ThrownBy([&] { failing.Result1(); }), "broken");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Result 2 has been set, cannot set again!", "TokenWait finished, cannot set result!"));
}

TEST_F(Async, AwaitingAFailedTokenResumesNormallyAndAnOpenWaitDoesNotDelayExit) {
    // The lambda captures nothing and takes the token by value, so the suspended coroutine does
    // not depend on the closure or on the caller's temporary. Reading Exception() instead of
    // Result() keeps the failure from being thrown again.
    const auto await = [](TokenWait<int> token, Texts& out) -> Routine {
        out.push_back(engine::Describe((co_await token.ForAwait()).Exception()));
    };
    const TokenWait<int> token;
    engine::StartAsync(engine::Owner::None(), await(token, calls));
    // This token is never completed. Its coroutine is still suspended when StopEngine runs and
    // must not hold it up or add a text.
    engine::StartAsync(engine::Owner::None(), await({}, calls));
    RunFrames(3);
    token.SetException(Failure("broken"));
    RunFrames();
    StopEngine();
    EXPECT_THAT(calls, ElementsAre("broken"));
}

TEST_F(Async, CallbacksRunExactlyOnceOnTheMainThreadWhileAWorkerCompletesTheToken) {
    constexpr int kTokens = 300;
    const std::vector<TokenWait<int>> tokens(kTokens);
    std::vector<int> runs(kTokens);
    // Three parties meet for each index: the producer, the listener and the main thread.
    // Registration from two threads thus collides with completion as closely as possible.
    std::barrier together(3);
    const auto each = [&](const std::function<void(int)>& act) {
        for (int index = 0; index < kTokens; ++index) {
            together.arrive_and_wait();
            act(index);
        }
    };
    const auto listen = [&](int index) {
        tokens[index].OnFinish(
            [&](const TokenWait<int>& token) { runs[token.Result()] += ThreadUtility::IsMainThread(); });
    };
    {
        const std::jthread producer(each, [&](int index) { tokens[index].SetResult(index); });
        const std::jthread listener(each, listen);
        each([&](int index) {
            listen(index);
            RunFrames();
        });
    }
    // Leaving the block has joined both threads, so this frame delivers whatever they queued after
    // the main thread's last one.
    RunFrames();
    EXPECT_THAT(runs, testing::Each(2));
}

TEST_F(Async, TheQueueKeepsItsOrderAndItsBudgetAndSurvivesFailures) {
    const auto slow = [&](const std::string& text) {
        return [this, text] {
            // The clock is moved by hand, so an action costs exactly 6 ms and the budget can be
            // tested without real delays.
            State<engine::Clock>().Advance(std::chrono::milliseconds(6));
            calls.push_back(text);
        };
    };
    ExecuteInMainThread([] { throw std::runtime_error("oops"); });
    for (const char* text : {"a", "b", "c"}) ExecuteInMainThread(slow(text));
    ExecuteInMainThread([&] { ExecuteInMainThread(Note("later")); });
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    // After a the frame has used 6 ms and goes on; after b it has used 12 ms and stops, leaving c
    // for the next frame.
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("a", "b", "c"));
    // Work queued by a running action waits for a later frame, even when the current one has
    // budget left.
    RunFrames();
    EXPECT_EQ(calls.back(), "later");
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
}

TEST_F(Async, DelayedActionsFollowTheirClock) {
    ExecuteInMainThread(Note("game"), 0.5f, false);
    ExecuteInMainThread(Note("two"), 2, true);
    // The outer action is due after 60 frames, and its inner one, with no delay, still runs in
    // that same frame. At scale 0 the game-time action makes no progress meanwhile.
    ExecuteInMainThread([&] { ExecuteInMainThread(Note("one"), 0, true); }, 1, true);
    Time::SetScale(0);
    RunFrames(59);
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("one"));
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("one", "two", "game"));
}

TEST_F(Async, FailuresOnEitherThreadAreLoggedOnceOrKept) {
    const auto fail = [](const char* text) { return [text]() -> int { throw std::runtime_error(text); }; };
    const TokenWait<int> good = ExecuteInMainThread<int>([] { return 4; });
    const TokenWait<int> bad = ExecuteInMainThread<int>(fail("main"));
    const engine::Job task = ThreadUtility::StartTask(fail("pool"));
    const WaitForThreadedTask threaded(fail("own"));
    const WaitForTaskEnd silent(fail("kept"));
    EXPECT_TRUE(threaded.keepWaiting() && silent.keepWaiting());
    RunFrames();
    EXPECT_EQ(good.Result(), 4);
    EXPECT_TRUE(bad.Exception() && task.Exception() && silent.Exception());
    EXPECT_FALSE(threaded.keepWaiting() || silent.keepWaiting());
    // The text "kept" is absent because WaitForTaskEnd stores its failure without logging it; the
    // other three are logged once each.
    EXPECT_THAT(TakeExceptions(), ElementsAre("pool", "own", "main"));
}

class BeforeInstallation : public Async {
    // Registered before the engine has started, the callback is held until the first frame,
    // although its token is already finished.
    void BeforeStart() override { TokenWait<>::CreateFinished().OnFinish(Note("held")); }
};

TEST_F(BeforeInstallation, WorkIsHeld) {
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("held"));
}

}  // namespace
}  // namespace game
