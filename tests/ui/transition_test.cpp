/*
 * Follows a scene change from the request to the end of the transition, and checks layouts that
 * depend on screen orientation. The transition tests load a registered scene called "Next" and
 * collect words from the shared transition events, from the scene's builder and from a
 * transitioner's own events. They run with the time scale at 0, so the loading view and its waits
 * must work in real time. The orientation test turns the screen back and forth and reads the
 * layout after a few frames.
 */
#include "content/common/loading_view.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/orientation/orientation_fixes.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"
#include "ui/ui_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Transitions : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Time::SetScale(0);
        State<engine::Scenes>().Register("Next", [this](SceneObject& root) {
            heard.push_back("built");
            kit::Canvas(root);
            kit::IconButton(root, "Play", "play");
            // Added while the scene is built because shared listeners serve one transition. Each
            // load of "Next" builds the scene again and so puts this one back, which
            // RunUntilHeard("end Next") depends on for a second load.
            Listen(Shared().onTransitionEnd, "end ");
        });
        Listen(Shared().onLoadStart, "start ");
        Listen(Shared().onLoadDone, "done ");
    }

    static SceneTransitioner::StaticEvents& Shared() { return SceneTransitioner::eventStatic(); }

    void Listen(SceneTransitioner::LoadEvent& event, const std::string& word) {
        event.Add([this, word](const std::string& scene) { heard.push_back(word + scene); });
    }

    /// The real time at which it is heard.
    double RunUntilHeard(const std::string& words) {
        // testing::Value matches without recording a failure, so it can be polled. The words are
        // not consumed: before waiting for the same words again, `heard` has to be emptied or the
        // wait ends at once.
        EXPECT_TRUE(RunUntil([&] { return testing::Value(heard, Contains(words)); })) << words;
        return Time::RealNow();
    }
};

TEST_F(Transitions, TheSceneChangesBehindTheViewAndEachListenerHearsOneTransition) {
    SceneTransitioner& transitioner = SceneTransitioner::Default();
    std::vector<float> own, shared;
    transitioner.Event().OnProgressChanged.Add([&](float progress) { own.push_back(progress); });
    Shared().onProgressChanged.Add([&](float progress) { shared.push_back(progress); });
    Screen([&](SceneObject& root) {
        kit::IconButton(root, "Go", "play").onClick.Add([&] { transitioner.LoadSceneAsync("Next"); });
    });
    RunFrames();
    Tap("Go");
    Listen(transitioner.Event().OnLoadDone, "own done ");
    EXPECT_FALSE(engine::Inspection::FindPressable("Go"));

    const double start = RunUntilHeard("start Next");
    // Two seconds is the default minimum duration, counted from the start event to the done event.
    EXPECT_NEAR(RunUntilHeard("done Next") - start, 2, 0.03);
    // The new scene exists by now, but its button can't be pressed until the transition has ended.
    EXPECT_FALSE(engine::Inspection::FindPressable("Play"));
    RunUntilHeard("end Next");
    EXPECT_TRUE(engine::Inspection::FindPressable("Play"));
    EXPECT_THAT(TakeHeard(), ElementsAre("start Next", "built", "own done Next", "done Next", "end Next"));
    // The transitioner's own listener sees progress up to 1, while the last value given to the
    // shared one is 0.9.
    EXPECT_EQ(std::pair(own.back(), shared.back()), std::pair(1.0f, 0.9f));

    shared.clear();
    SceneTransitioner::Default().LoadSceneAsync("Next");
    RunUntilHeard("end Next");
    // The listeners from SetUp and the shared progress listener are gone after the first
    // transition. What remains is the builder's word and the listener it adds.
    EXPECT_THAT(heard, ElementsAre("built", "end Next"));
    EXPECT_THAT(shared, IsEmpty());
}

TEST_F(Transitions, AMinimumDurationServesOneTransitionAndTheBarIsWaitedFor) {
    SceneTransitioner& transitioner = SceneTransitioner::Default();
    transitioner.LoadSceneAsync("Next");
    // Set once the load has been requested, it applies to that transition. With no minimum left,
    // the bar sets the pace: from 0 to 1 at `speed` per second takes 1 / speed seconds.
    transitioner.SetMinDuration(0);
    const double start = RunUntilHeard("start Next");
    EXPECT_NEAR(RunUntilHeard("done Next") - start, 1 / transitioner.m_progressor->speed, 0.06);
    transitioner.LoadSceneAsync("Next");
    // The next request is back to the default of 2, with the bar at 0.
    EXPECT_EQ(transitioner.m_minDuration, 2);
    EXPECT_EQ(transitioner.m_progressor->Progress(), 0);
}

TEST_F(Transitions, AnUnknownSceneIsLoggedAndTheViewClosesAgain) {
    SceneTransitioner& transitioner = SceneTransitioner::Default();
    transitioner.LoadSceneAsync("Nowhere");
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_TRUE(transitioner.m_viewAnimOfThis->IsClosed());
    transitioner.LoadSceneAsync("Next");
    RunUntilHeard("end Next");
    // The failed load did not use up the listeners from SetUp, so they hear this transition in
    // full.
    EXPECT_THAT(heard, ElementsAre("start Next", "built", "done Next", "end Next"));
}

TEST_F(Transitions, FailingListenersStopNothing) {
    for (auto* event : {&Shared().onLoadStart, &Shared().onLoadDone, &Shared().onTransitionEnd}) {
        event->Add([] { throw std::runtime_error("faulty"); });
    }
    SceneTransitioner::Default().LoadSceneAsync("Next");
    RunUntilHeard("end Next");
    // Three throwing listeners give one caught exception and two logged errors. "end Next" is
    // still heard, although its listener was added after the throwing one.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("faulty")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty"), HasSubstr("faulty")));
}

TEST_F(Transitions, AHeldSceneWaitsForItsActivation) {
    SceneTransitioner& transitioner = SceneTransitioner::Default();
    transitioner.LoadSceneAsync("Next", false);
    RunSeconds(4);
    // "built" is missing: the load counts as done, but the scene isn't built until activation is
    // allowed.
    EXPECT_THAT(TakeHeard(), ElementsAre("start Next", "done Next"));
    EXPECT_FALSE(transitioner.m_progressor->IsActiveAndEnabled());
    transitioner.SetAllowSceneActivation();
    RunUntilHeard("end Next");

    heard.clear();
    // The hold belonged to the earlier call, so this load runs through to its end unaided.
    transitioner.LoadSceneAsync("Next");
    RunUntilHeard("end Next");
}

TEST_F(Transitions, APlacedTransitionerOutlivesItsLoadButNotItsTransition) {
    const Ref<SceneTransitioner> placed = Template("Placed", BuildLoadingView).Instantiate<SceneTransitioner>();
    placed->autoCloseOnLoadDone = false;
    RunFrames();
    placed->LoadSceneAsync("Next");
    RunSeconds(4);
    // The done event arrives, but with autoCloseOnLoadDone off the transition stays open until
    // CloseIfLoadDone is called.
    EXPECT_THAT(heard, ElementsAre("start Next", "built", "done Next"));
    placed->CloseIfLoadDone();
    RunUntilHeard("end Next");
    // The object survived the change of scene but is destroyed when its transition ends, which
    // empties the reference.
    EXPECT_FALSE(placed);
}

using Orientations = EngineTest;

TEST_F(Orientations, LayoutsFollowTheScreenOnceForEachTurn) {
    const std::array<Ref<SceneObject>, 4> sets{SceneObject::Create("a"), SceneObject::Create("b"),
                                               SceneObject::Create("c"), SceneObject::Create("d")};
    const auto& fix = Spawn<FixCanvasWithScreenOrientation>([&](auto& it) {
        // `it` has a deduced type in this generic lambda, so `template` is needed for Add< to be
        // read as a template call.
        it.canvasScaler = it.GetObject().template Add<engine::Canvas>();
        it.listOfPortrait = {sets[0]};
        it.listOfLandscape = {sets[1]};
    });
    Spawn<SwitchSceneObjectWhenScreenOrientationChanged>([&](auto& it) {
        it.listActiveForPortrait = {sets[2]};
        it.listActiveForLandscape = {sets[3]};
    });
    const auto& scaled = Spawn<FixLocalScaleWithScreenOrientation>();

    // Drops what was logged while spawning, so that each turn below can be held to exactly three
    // lines.
    TakeInfos();
    for (const bool portrait : {true, false, true}) {
        portrait ? SwitchOrientationScreen::SwitchToPortrait() : SwitchOrientationScreen::SwitchToLandscape();
        RunFrames(3);
        for (std::size_t index = 0; index < sets.size(); ++index) {
            // Even indices hold the portrait objects and odd ones the landscape objects, across
            // both components: in portrait, 0 and 2 are active while 1 and 3 are not.
            EXPECT_EQ(sets[index]->IsActive(), (index % 2 == 0) == portrait) << index;
        }
        EXPECT_EQ(fix.canvasScaler->ReferenceResolution().x, portrait ? 1080 : 1920);
        EXPECT_EQ(scaled.GetTransform().LocalScale(), Vec3(portrait ? 1 : 0.56f));
        EXPECT_EQ(TakeInfos().size(), 3);
    }
}

}  // namespace
}  // namespace game
