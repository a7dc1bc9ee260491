/*
 * Pins down when the engine calls components, and in which order, from creation through frames,
 * pauses and scene loads to destruction. Recorders append each call they get to the fixture's one
 * list, and a test compares that list with the exact sequence it expects. Actions hung on a
 * recorder's calls let a test destroy, reparent or throw from the middle of a frame. `TakeCalls`
 * empties the list, so that a later check sees only what came after it.
 */
#include "engine/application.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every call it gets, and does what `on` says for it.
class Recorder : public Component {
public:
    Recorder(std::string name, Texts& calls) : m_name(std::move(name)), m_calls(calls) {}

    // Keyed by the bare call, such as "frame", without the recorder's name.
    std::map<std::string, std::function<void()>> on;

    // The call is written down before its action runs, so whatever the action sets off is listed
    // after it. Nothing here touches the recorder once the action has run, as the action may have
    // removed it.
    void Note(const std::string& call) {
        m_calls.push_back(m_name + call);
        if (on.contains(call)) on[call]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string m_name;
    // Shared by the recorders of a test, so that the order between them shows too.
    Texts& m_calls;
};

// `wait` and `call` are taken by value because a coroutine outlives the expression that starts it,
// and references to temporaries would dangle after the first suspension. `recorder` is a reference
// and must still exist when the wait is over.
template <class Wait>
Routine NoteAfter(Wait wait, Recorder& recorder, std::string call) {
    co_await wait;
    recorder.Note(call);
}

class Lifecycle : public EngineTest {
protected:
    // The name goes to the object and also in front of each recorded call, so names of recorders
    // end in a space where calls have to be told apart.
    Recorder& Make(const std::string& name = "") { return SceneObject::Create(name).Add<Recorder>(name, calls); }
    Texts TakeCalls() { return std::exchange(calls, {}); }

    Texts calls;
};

TEST_F(Lifecycle, AFrameRunsInTheDocumentedOrder) {
    RunFrames();  // The second frame holds the first physics step.
    Recorder& recorder = Make();
    // Started before the other routine, yet expected after it: the kind of wait decides the place
    // in the frame, not the order of starting.
    recorder.StartRoutine(NoteAfter(EndOfFrame(), recorder, "end of frame"));
    recorder.StartRoutine(NoteAfter(NextFrame(), recorder, "routine"));
    [[maybe_unused]] const Tween tween(recorder, 0, [&](float) { recorder.Note("tween"); });
    recorder.on["end of frame"] = [&] { recorder.GetObject().Destroy(); };
    // The object goes at the end of the first of these frames. The second one shows that nothing
    // is called afterwards.
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "physics", "frame", "routine", "tween", "animate",
                                   "after", "end of frame", "disable", "destroy"));
}

TEST_F(Lifecycle, ATemplateComesToLifeOnlyOnceItIsWired) {
    Template::Register("Things/Door", [this](SceneObject& root) {
        root.Add<Recorder>("root ", calls);
        // An inactive object's component gets no create, and so no destroy at the end either.
        root.AddChild("off").Add<Recorder>("off ", calls).GetObject().SetActive(false);
        // A disabled component on an active object is created but not enabled. When it goes it
        // gets destroy without a disable before it.
        root.AddChild("disabled").Add<Recorder>("disabled ", calls).SetEnabled(false);
        calls.emplace_back("wired");
    });
    // The path is found whatever its case, but the object is named as it was registered.
    SceneObject& door = Template("things/DOOR").Instantiate();
    EXPECT_EQ(door.name, "Door");
    EXPECT_THAT(TakeCalls(), ElementsAre("wired", "root create", "root enable", "disabled create"));

    door.DestroyNow();
    EXPECT_THAT(TakeCalls(), ElementsAre("root disable", "root destroy", "disabled destroy"));
    EXPECT_THAT(ThrownBy([] { Template("Things/Window").Instantiate(); }), testing::HasSubstr("\"Things/Window\""));
    // A folder matches by its whole name: "things" finds the door, "thing" finds nothing.
    EXPECT_EQ(Template::FindAll("things").size(), 1);
    EXPECT_THAT(Template::FindAll("thing"), IsEmpty());
}

TEST_F(Lifecycle, DeactivatingAParentStopsRoutinesButNotAsyncOnesAndStartsNothingTwice) {
    SceneObject& parent = SceneObject::Create("parent");
    Recorder& recorder = parent.AddChild("child").Add<Recorder>("", calls);
    RunFrames();
    recorder.StartRoutine(NoteAfter(NextFrame(), recorder, "routine"));
    StartAsync(recorder, NoteAfter(NextFrame(), recorder, "async"));
    TakeCalls();

    // This ends the routine for good, and it does not resume when the parent is active again. The
    // async one runs on in the inactive frame, hence "async" between "disable" and "enable". There
    // is no second "start" either.
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("disable", "async", "enable", "physics", "frame", "animate", "after"));
}

// Each of five places in a frame is tried with destruction at the frame's end and on the spot. The
// victim has a routine, a tween and a listener of its own waiting, and none of them may run once
// it is marked or gone.
TEST_F(Lifecycle, WhatIsDestroyedMidwayIsNeverCalledAgain) {
    for (const std::string where : {"physics", "frame", "routine", "tween", "listener"}) {
        for (const bool now : {false, true}) {
            Restart();
            // Makes the next frame one that holds a physics step, which the "physics" case needs.
            RunFrames();
            Event<> event;
            Recorder& killer = Make("killer ");
            const Ref<Recorder> victim = Make("victim ");
            for (Recorder* recorder : {&killer, victim.Get()}) {
                recorder->StartRoutine(NoteAfter(NextFrame(), *recorder, "routine"));
                Tween(recorder, 0, [=](float) {
                    recorder->Note("tween");
                }).OnComplete({recorder, [=] { recorder->Note("tweened"); }});
                event.Add(recorder, [=] { recorder->Note("listener"); });
            }
            killer.on[where] = [&] {
                // The killer's action runs again in later frames, when the victim may be gone.
                // Without this check it would use a dead reference, and would also wipe the calls
                // under test.
                if (!victim || victim->IsDoomed()) return;
                // Drops what the victim was rightly told before, so that only calls from its
                // destruction on are left.
                TakeCalls();
                now ? victim->GetObject().DestroyNow() : victim->GetObject().Destroy();
            };
            RunFrames();
            event.Invoke();
            RunFrames();

            // The killer lives on and keeps recording, which is of no interest here.
            std::erase_if(calls, [](const std::string& call) { return call.starts_with("killer"); });
            EXPECT_THAT(calls, ElementsAre("victim disable", "victim destroy")) << where << now;
            // Using a reference to a destroyed component throws and names its type.
            EXPECT_THAT(ThrownBy([&] { victim->Note(""); }), testing::HasSubstr("Recorder is missing"));
        }
    }
}

TEST_F(Lifecycle, AnObjectLastsUntilTheFramesEndAndAChildCanBeSavedUntilThen) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> saved = parent->AddChild("saved", {1, 2});
    const Ref<SceneObject> lost = parent->AddChild("lost");
    // The child keeps its local place of (1, 2), so in the world it is now at (11, 2). It must
    // stay there when it is taken out of the parent.
    parent->transform.SetPosition({10, 0});
    parent->Destroy();
    // `Destroy` only marks the tree until the frame ends. A child that has left it by then is
    // spared, while `lost` still exists but is doomed.
    saved->SetParent(nullptr);
    EXPECT_TRUE(lost && lost->IsDoomed());
    RunFrames();
    EXPECT_FALSE(parent || lost);
    EXPECT_EQ(saved->transform.Position2D(), Vec2(11, 2));
}

TEST_F(Lifecycle, AChildSavedByItsParentsLastHookRunsOn) {
    Recorder& parent = Make("parent ");
    SceneObject& child = parent.GetObject().AddChild("child");
    child.Add<Recorder>("", calls);
    parent.on["destroy"] = [&child] { child.SetParent(nullptr); };
    parent.GetObject().Destroy();
    RunFrames();
    TakeCalls();
    // A doomed child is not started. Having been saved at the end of the last frame, it gets its
    // first "start" in this one.
    RunFrames();
    EXPECT_THAT(calls, testing::IsSupersetOf({"start", "frame"}));
}

TEST_F(Lifecycle, AnObjectThatALastHookPutsIntoTheDoomedTreeGoesWithIt) {
    Recorder& parent = Make("parent ");
    Recorder& stray = Make("stray ");
    // By now the parent's destruction is under way. The newcomer must still be taken down in full,
    // with its own disable and destroy, or it would be left under a dead parent.
    parent.on["destroy"] = [&] { stray.GetObject().SetParent(&parent.GetObject()); };
    RunFrames();
    TakeCalls();
    parent.GetObject().DestroyNow();
    EXPECT_THAT(calls, ElementsAre("parent disable", "parent destroy", "stray disable", "stray destroy"));
}

TEST_F(Lifecycle, RemovingAComponentLeavesItsObject) {
    Recorder& recorder = Make();
    SceneObject& object = recorder.GetObject();
    // Removed in the middle of its own frame call, the recorder gets no "animate" or "after" in
    // that same frame.
    recorder.on["frame"] = [&] { recorder.RemoveFromObject(); };
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "frame", "disable", "destroy"));
    EXPECT_FALSE(object.Get<Recorder>());
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOnButAFatalOneQuits) {
    Recorder& first = Make("a ");
    // An ordinary exception costs only the call that threw it. Other components and even the later
    // calls of this one go on, and no exit status is set.
    first.on["frame"] = [] { throw std::runtime_error("oops"); };
    Make("b ");
    RunFrames();
    EXPECT_THAT(calls, testing::IsSupersetOf({"b frame", "a after"}));
    EXPECT_THAT(TakeExceptions(), ElementsAre("oops"));
    EXPECT_FALSE(Application::ExitStatus());

    // A missing asset is fatal: the status becomes 1, and although two frames are asked for, the
    // error is logged once.
    first.on["frame"] = [] { Assets::Read("art/nothing.svg"); };
    RunFrames(2);
    EXPECT_EQ(Application::ExitStatus(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("art/nothing.svg")));
}

TEST_F(Lifecycle, PauseFocusAndQuitAreAnnouncedOnce) {
    Make();
    TakeCalls();
    GetEngine().SetFocused(false);
    GetEngine().SetPaused(true);
    // Repeating the state it is already in announces nothing.
    GetEngine().SetPaused(true);
    // A paused frame calls no component, so even "start" is absent from the list.
    RunFrames();
    GetEngine().SetPaused(false);
    StopEngine();
    EXPECT_THAT(calls, ElementsAre("blur", "pause", "resume", "quit", "disable", "destroy"));
}

TEST_F(Lifecycle, ASceneLoadWaitsForItsActivationAndSparesWhatIsKept) {
    Scenes& scenes = State<Scenes>();
    scenes.Register("Next", [this](SceneObject& root) { root.Add<Recorder>("new ", calls); });
    const Ref<Recorder> old = Make("old ");
    // A child of what the load will destroy, so it has to outlive its own parent.
    const Ref<SceneObject> kept = old->GetObject().AddChild("kept");
    kept->KeepAcrossScenes();

    const auto load = scenes.LoadInBackground("Next");
    load->allowActivation = false;
    RunFrames(5);
    // Progress stops at 0.9 until activation is allowed, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    TakeCalls();

    load->allowActivation = true;
    RunFrames();
    // Cuts off the rest of the new scene's first frame. Had there been fewer than five calls, the
    // list would be filled up with empty texts and the match would fail.
    calls.resize(5);
    EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_EQ(scenes.ActiveName(), "Next");
    EXPECT_THROW(scenes.Load("Nowhere"), std::invalid_argument);
}

TEST_F(Lifecycle, StateIsDestroyedInReverseAndANewEngineStartsAfresh) {
    struct Farewell {
        std::function<void()> say;
        ~Farewell() {
            // Calling an empty function would throw out of a destructor, and states made after the
            // restart have nothing to say.
            if (say) say();
        }
    };
    struct First : Farewell {};
    struct Second : Farewell {};
    State<First>().say = [this] { calls.emplace_back("first"); };
    State<Second>().say = [this] { calls.emplace_back("second"); };
    // Takes down the old engine's states, the last made first. The new engine then makes its own,
    // as the empty `say` below shows.
    Restart();
    EXPECT_THAT(calls, ElementsAre("second", "first"));
    EXPECT_FALSE(State<First>().say);
}

TEST_F(Lifecycle, TransformsComposeMirrorAndKeepTheirPlaceWhenReparented) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child", {1, 0});
    EXPECT_EQ(child.transform.Position2D(), Vec2(1, 0));
    parent.transform.SetPosition({5, 5});
    parent.transform.SetAngle(90);
    // The child's (1, 0) is doubled to (2, 0), turned to (0, 2) and moved by (5, 5), giving (5,
    // 7).
    parent.transform.SetLocalScale(2);
    EXPECT_THAT(child.transform.Position2D(), IsNear(Vec2(5, 7), 1e-5));

    // Facing left is a mirror again, not a turn. The child's point (1, 1) is (2, 1) in the parent,
    // doubled (4, 2), mirrored (-4, 2) and moved to (1, 7), where a half turn would give (1, 3).
    parent.transform.SetRight(Vec2(-1, 0));
    EXPECT_THAT(child.transform.ToWorld().Point({1, 1}), IsNear(Vec2(1, 7), 1e-5));
    child.SetParent(nullptr);
    EXPECT_THAT(child.transform.ToWorld().Point({1, 1}), IsNear(Vec2(1, 7), 1e-5));

    // Angles are read back from 0 to 360, so -30 returns as 330.
    child.transform.SetEulerAngles({10, 200, -30});
    EXPECT_THAT(child.transform.EulerAngles(), IsNear(Vec3(10, 200, 330), 1e-3));
}

}  // namespace
}  // namespace game
