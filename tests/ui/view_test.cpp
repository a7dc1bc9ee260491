/*
 * Tests the life of a view, from opening and closing to delays and interruptions, and the registry
 * that finds views by name. In the first fixture the animator's poses write to `state` and `time`,
 * and listeners write the view's status to `heard`, so a test can compare both the motion and the
 * notifications. The second fixture registers two view templates and works through the shared
 * ViewResources. There a view may be created on demand, is lost with its scene and can then be
 * created anew.
 */
#include "support/engine_test.hpp"
#include "ui/views/library_view_template.hpp"
#include "ui/views/view_anim_mask.hpp"
#include "ui/views/view_animator.hpp"
#include "ui/views/view_resources.hpp"
#include "ui/views/view_timer.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Views : public EngineTest {
protected:
    /// One second each way, closed to begin with. Its pose is kept in `state` and `time`.
    ViewAnimator& SpawnView(const std::function<void(ViewAnimator&)>& wire = [](ViewAnimator&) {}) {
        return Spawn<ViewAnimator>([&](ViewAnimator& view) {
            auto& animator = view.GetObject().Add<engine::Animator>();
            for (const char* name : {"Open", "Close"}) {
                animator.states.push_back({.name = name, .pose = [this, name](float now, float) {
                                               state = name;
                                               time = now;
                                           }});
            }
            view.m_config.m_animator = animator;
            view.m_openDuration = view.m_closeDuration = 1;
            // The view closes itself on creation. The lists in the tests begin with "Opening", so
            // this first close is not among the notifications.
            view.m_firstAction = {WhenType::WhenCreated, FirstAction::ActionType::CloseInstant, false};
            Listen(view);
            // Comes last, so a test can override the settings above.
            wire(view);
        });
    }

    void Listen(ViewAnim& view) {
        auto& events = view.ViewEvent();
        for (auto* point : {&events.OnOpen, &events.OnOpened, &events.OnClose, &events.OnClosed}) {
            // Records the status at the moment of the event, so it also shows that the status has
            // changed before the listeners are told.
            point->Add([this](ViewAnim& subject) { heard.emplace_back(ToString(subject.GetViewStatus())); });
        }
    }

    Texts TakeHeard() { return std::exchange(heard, {}); }

    Texts heard;
    std::string state;
    float time = -1;
};

TEST_F(Views, ATransitionTellsListenersThenOneShotsThenTokens) {
    ViewAnim& view = SpawnView();
    EXPECT_FALSE(view.GetObject().IsActive());
    view.WaitOpened().OnFinish([&] { heard.push_back("token"); });
    view.ViewActionOnce().OnOpened.Add([&] { heard.push_back("once"); });
    Time::SetScale(0);

    view.Open();
    RunSeconds(0.9);
    // A second request during the opening is ignored: it adds no event and doesn't restart the
    // motion, which ends after 1 second in all (0.9 + 0.15 is just past it).
    view.Open();
    EXPECT_TRUE(view.WaitOpen().IsFinished());
    EXPECT_THAT(TakeHeard(), ElementsAre("Opening"));
    RunSeconds(0.15);
    // The order is the contract here: lasting listeners, then one-shots, then tokens.
    EXPECT_THAT(TakeHeard(), ElementsAre("Opened", "once", "token"));

    view.CloseInstant();
    EXPECT_FALSE(view.GetObject().IsActive());
    view.OpenInstant();
    // Instant changes still pass through the intermediate status, so each gives two notifications.
    EXPECT_THAT(TakeHeard(), ElementsAre("Closing", "Closed", "Opening", "Opened"));
}

TEST_F(Views, SilentTransitionsLeaveWaitersWaitingAndAFailingListenerDropsThem) {
    ViewAnim& view = SpawnView();
    const TokenWait<> token = view.WaitOpen();
    view.ViewActionOnce().OnOpen.Add([&] { heard.push_back("once"); });
    view.OpenInstantSilent();
    view.CloseInstantSilent();
    EXPECT_THAT(heard, IsEmpty());
    // The silent round trip finished nothing, so the same token is handed out again.
    EXPECT_EQ(view.WaitOpen(), token);

    // The fixture's listener was added earlier and still reports "Opening", and "Opened" follows
    // as well. The one-shot and the token are given up, though: the second opening, without the
    // faulty listener, doesn't bring them back.
    const auto faulty = view.ViewEvent().OnOpen.Add([] { throw std::runtime_error("faulty"); });
    view.OpenInstant();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("faulty")));
    view.ViewEvent().OnOpen.Remove(faulty);
    view.CloseInstantSilent();
    view.OpenInstant();
    EXPECT_THAT(heard, ElementsAre("Opening", "Opened", "Opening", "Opened"));
    EXPECT_FALSE(token.IsFinished());
}

TEST_F(Views, AnInterruptedTransitionTurnsRoundWhereItIsAndNeverReportsItsEnd) {
    for (const bool mirror : {true, false}) {
        ViewAnim& view = SpawnView([&](ViewAnimator& it) {
            it.m_config.m_mirrorOpenToClose = mirror;
            it.m_config.m_stateNameClose = "Close";
            it.m_disableWhenClosed = false;
        });
        view.Open();
        RunSeconds(0.4);
        view.Reverse();
        RunSeconds(0.1);
        EXPECT_EQ(state, mirror ? "Open" : "Close");
        // After 0.4 of opening and 0.1 of closing, the mirrored view plays Open backwards and
        // stands at 0.4 - 0.1 = 0.3. The other enters Close at 1 - 0.4 = 0.6 and has reached 0.7.
        EXPECT_NEAR(time, mirror ? 0.3 : 0.7, 0.001);
        // Closing from 0.4 takes 0.4 seconds rather than the full second, so 0.1 + 0.35 is enough
        // to hear "Closed".
        RunSeconds(0.35);
        EXPECT_THAT(TakeHeard(), ElementsAre("Opening", "Closing", "Closed"));

        view.Open();
        RunSeconds(0.5);
        view.CloseInstant();
        // Waits past the moment when the opening would have ended, to show that no late "Opened"
        // arrives.
        RunSeconds(1);
        EXPECT_THAT(TakeHeard(), ElementsAre("Opening", "Closing", "Closed"));
        // Removes the view before the next round, since both would write to the same `state`,
        // `time` and `heard`.
        view.GetObject().DestroyNow();
    }
}

TEST_F(Views, AListenerMayTurnTheViewRound) {
    ViewAnim& view = SpawnView();
    // The view is closed while it is still announcing its opening. The opening must not carry on
    // afterwards, hence the wait of 1.1 seconds.
    view.ViewActionOnce().OnOpen.Add([](ViewAnim& subject) { subject.CloseInstant(); });
    view.Open();
    RunSeconds(1.1);
    EXPECT_THAT(heard, ElementsAre("Opening", "Closing", "Closed"));
}

TEST_F(Views, ADelayedRequestFollowsTheViewsClockAndEndsWithIt) {
    ViewAnim& real = SpawnView();
    ViewAnim& scaled = SpawnView([](ViewAnimator& view) { view.m_ignoreTimeScale = false; });
    ViewAnim& doomed = SpawnView();
    // At half speed the delay of 1 takes 2 real seconds for `scaled`, while `real` ignores the
    // scale and opens after 1. The destroyed view does not open at all, so two openings are heard.
    Time::SetScale(0.5f);
    for (ViewAnim* view : {&real, &scaled, &doomed}) view->OpenInstantDelay(1);
    doomed.GetObject().Destroy();

    RunSeconds(0.95);
    EXPECT_TRUE(real.IsClosed());
    RunSeconds(0.1);
    EXPECT_TRUE(real.IsOpened() && scaled.IsClosed());
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("Opening", "Opened", "Opening", "Opened"));
}

TEST_F(Views, TheFirstActionRunsOnlyOnAnUntouchedView) {
    const auto byDefault = [](ViewAnimator& view) { view.m_firstAction = {}; };
    ViewAnim& untouched = SpawnView(byDefault);
    ViewAnim& closed = SpawnView(byDefault);
    closed.Close();
    // Close has already applied a pose, at time 1, although no frame has run.
    EXPECT_EQ(time, 1);
    EXPECT_EQ(untouched.GetViewStatus(), ViewStatus::Null);
    RunFrames();
    // The untouched view starts opening by its default first action. The other keeps closing,
    // because the earlier request takes that action's place.
    EXPECT_TRUE(untouched.IsOpening() && closed.IsClosing());
}

TEST_F(Views, BelowAnInactiveParentTransitionsAreInstant) {
    ViewAnim& view = SpawnView();
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    view.GetObject().SetParent(&parent);
    view.Open();
    // No frame runs in this test: the end pose and both notifications must come from within the
    // call itself.
    EXPECT_EQ(time, 1);
    view.Close();
    EXPECT_THAT(heard, ElementsAre("Opening", "Opened", "Closing", "Closed"));
}

TEST_F(Views, AMaskPassesRequestsOnAndRepeatsNotifications) {
    ViewAnim& masked = SpawnView();
    auto& mask = Spawn<ViewAnimMask>([&](ViewAnimMask& it) { it.m_viewAnimToMask = masked; });
    ViewAnim* subject = nullptr;
    mask.ViewActionOnce().OnOpened.Add([&](ViewAnim& view) { subject = &view; });
    RunSeconds(0.6);
    // The mask opened the other view by its own first action, and its listeners are given the
    // masked view, not the mask.
    EXPECT_EQ(subject, &masked);
    masked.CloseInstantSilent();
    // The mask takes its status from the masked view's notifications, so a silent close leaves it
    // at opened until the next audible change.
    EXPECT_TRUE(mask.IsOpened());
    masked.Open();
    EXPECT_TRUE(mask.IsOpening());
}

class Registry : public EngineTest {
protected:
    void BeforeStart() override {
        for (const char* path : {"View/Shop", "View/Prize"}) {
            Template::Register(path, [](SceneObject& root) {
                root.Add<ViewAnimInstant>().m_firstAction.m_actionType = FirstAction::ActionType::CloseInstant;
            });
        }
    }

    static ViewResources& Views() { return ViewResources::Instance(); }
};

TEST_F(Registry, FindsViewsByAnyCaseAndReplacesThoseThatWentWithTheirScene) {
    const Ref<ViewAnim> shop = Views().GetViewForce("SHOP");
    EXPECT_EQ(Views().GetView("shop"), shop);
    // The name is already taken, whatever its case, so the view isn't added again.
    EXPECT_FALSE(Views().AddViewRuntime("Shop", shop));
    Views().OpenView("Shop");
    Views().OpenViewForce("Prize");
    // The name passed to CountViewOpen is left out of the count: with Shop and Prize open, leaving
    // out Prize gives 1.
    EXPECT_EQ(std::pair(Views().CountViewOpen(), Views().CountViewOpen("PRIZE")), std::pair(2, 1));

    ChangeScene();
    TakeInfos();
    Views().CloseView("Shop");
    Views().OpenViewForce("Casino");
    // Names are logged in lower case. Shop went with its scene, so there is nothing to close, and
    // Casino has no template to create it from.
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("View: shop"), HasSubstr("Path: View/casino")));
    EXPECT_EQ(Views().CountViewOpen(), 0);
    EXPECT_TRUE(Views().GetViewForce("Shop"));

    const auto& placed = Spawn<AddToViewResourceRuntime>([](AddToViewResourceRuntime& it) {
        it.m_viewName = "PRIZE";
        it.m_viewAnim = it.GetObject().Add<ViewAnimInstant>();
    });
    // The earlier Prize was lost with its scene, so the placed view could take the name and is
    // returned instead of a new one.
    EXPECT_EQ(Views().GetViewForce("Prize"), placed.m_viewAnim);
}

TEST_F(Registry, AButtonReachesViewsByNameAndThePreloadCreatesNothing) {
    const auto& shortcut = Spawn<ViewResourceMethodShortcut>();
    // Preloading doesn't create the view, so OpenView finds nothing to open. The forced call
    // further down creates its view when it is missing.
    Views().PreloadViewResource("Prize");
    shortcut.OpenView("Prize");
    EXPECT_EQ(Views().CountViewOpen(), 0) << "not loaded, so not there";
    shortcut.OpenViewForce("Shop");
    EXPECT_TRUE(Views().GetView("shop")->IsOpened());
    shortcut.CloseView("SHOP");
    EXPECT_TRUE(Views().GetView("shop")->IsClosed());
}

TEST_F(Registry, TheLibraryOfEmptyViewsIsTheFirstOfItsFolder) {
    // The failed lookup isn't remembered: a library registered after it is still found.
    EXPECT_FALSE(LibraryViewTemplate::Instance());
    engine::Resources::Register("Tovan/View Library",
                                LibraryViewTemplate{.nonOverlay = {.tweener = Template("View/Shop")}});
    ASSERT_TRUE(LibraryViewTemplate::Instance());
    EXPECT_EQ(LibraryViewTemplate::Instance()->nonOverlay.tweener.Name(), "View/Shop");
}

TEST_F(Registry, OnlyTheLastRequestIsServedAfterTheNextSceneLoad) {
    Views().OpenViewWhenSceneLoaded("Shop", 0, true);
    Views().OpenViewWhenSceneLoaded("Prize", 1, true);
    ChangeScene();
    RunSeconds(0.9);
    // The request for Shop had no delay, so an open view at this point would mean that the
    // replaced request was served.
    EXPECT_EQ(Views().CountViewOpen(), 0);
    RunSeconds(0.2);
    // Prize is the one view open, so leaving it out gives 0.
    EXPECT_EQ(std::pair(Views().CountViewOpen(), Views().CountViewOpen("Prize")), std::pair(1, 0));
    ChangeScene();
    RunSeconds(1.1);
    // The request was used up by the first scene change, and a second change opens nothing.
    EXPECT_EQ(Views().CountViewOpen(), 0);
}

TEST_F(Registry, ATimerNeedsItsOwnerAliveButNotActive) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    SceneObject& destroyed = SceneObject::Create("Destroyed");
    Texts calls;
    // A negative delay runs the callback within the call, before ExecuteAfter returns.
    ViewTimer::ExecuteAfter(hidden, -1, true, [&] { calls.push_back("now"); });
    EXPECT_THAT(calls, ElementsAre("now"));
    ViewTimer::ExecuteAfter(hidden, 1, true, [&] { calls.push_back("hidden"); });
    // With `false` the timer follows scaled time, which stands still at scale 0, so it doesn't
    // fire during the wait.
    ViewTimer::ExecuteAfter(hidden, 1, false, [&] { calls.push_back("paused"); });
    ViewTimer::ExecuteAfter(destroyed, 1, true, [&] { calls.push_back("destroyed"); });
    ViewTimer::StopCroutine(ViewTimer::ExecuteAfter(hidden, 1, true, [&] { calls.push_back("stopped"); }));
    hidden.SetActive(false);
    destroyed.Destroy();
    Time::SetScale(0);
    RunSeconds(1.1);
    // The timer of the inactive object fires. Those that were stopped, paused or left without
    // their owner do not.
    EXPECT_THAT(calls, ElementsAre("now", "hidden"));
}

}  // namespace
}  // namespace game
