/*
 * Sets up the engine's shared state, drives the frames and takes everything down again. Start
 * loads the first scene; Run then repeats a cycle of window events, quit signals, one frame and a
 * sleep, until there is an exit status. Within a frame, input comes first, then physics, frame
 * work, tweens, animation, layout, sound and drawing, and lastly the sweep of what was destroyed.
 * Pausing skips the frame but not the cycle, so the event that ends the pause can still arrive.
 */
#include "engine/engine.hpp"

#include <csignal>
#include <thread>

#include "engine/application.hpp"
#include "engine/async/scheduler.hpp"
#include "engine/async/workers.hpp"
#include "engine/base/random.hpp"
#include "engine/draw/display.hpp"
#include "engine/input/input.hpp"
#include "engine/input/window_events.hpp"
#include "engine/physics/physics_3d.hpp"
#include "engine/physics/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/sound/sound_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_router.hpp"

namespace engine {
namespace {

/// Notes SIGINT and SIGTERM for as long as it lives.
class QuitSignals {
public:
    QuitSignals() : m_interrupt(std::signal(SIGINT, Note)), m_terminate(std::signal(SIGTERM, Note)) {}
    ~QuitSignals() {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
    }

    static bool Take() { return s_received.exchange(false); }

private:
    // Sets a flag and no more, since little else is allowed in a signal handler; Run picks it up
    // between frames.
    static void Note(int) { s_received = true; }

    static inline std::atomic<bool> s_received = false;
    void (*m_interrupt)(int);
    void (*m_terminate)(int);
};

}  // namespace

Engine::Engine(Config config) {
    // What is made first is destroyed last, so the game's state can count on these to the end.
    const Config& own = State<Config>() = std::move(config);
    if (own.window) State<QuitSignals>();
    State<DataFolder>();
    Preferences::Open();
    Random::Seed(own.seed);
    State<Clock>();
    State<Workers>();
    State<SceneGraph>();
    State<World>();
}

// Objects are cleared while the workers, routines and tweens still exist, but freed only after
// those have been stopped. Preferences are saved last, so what is written to them during the
// shutdown is kept.
Engine::~Engine() {
    SceneGraph& graph = State<SceneGraph>();
    graph.NotifyQuit();
    graph.Clear(true);
    State<Workers>().Finish();
    State<Scheduler>().StopAll();
    State<TweenRunner>().KillAll();
    graph.FreeDestroyed();
    Preferences::Save();
}

void Engine::Start(const std::string& firstScene) {
    State<Scenes>().Load(firstScene);
    State<SoundManager>().LoadAll();
    if (State<Config>().window) {
        State<Display>();
        State<SoundManager>().OpenSpeaker();
    }
    State<Scenes>().BetweenFrames();
    startupHooks.InvokeOnce();
}

int Engine::Run() {
    using std::chrono::steady_clock;
    // Counting from the last due time keeps the pace from drifting. A late frame isn't made up
    // for: at 60 a second, a frame of 40 ms overruns its 16.7 ms, so the next is due at once and
    // the count goes on from there.
    auto due = steady_clock::now();
    for (;;) {
        if (const std::optional<int> status = Application::ExitStatus()) return *status;
        if (State<Config>().window) PumpWindowEvents(*this);
        if (QuitSignals::Take()) Application::Quit();
        RunFrame();
        // Not left to the display's refresh: some forces are applied once a frame.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate(),
                       steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::RunFrame() {
    if (m_paused) return;
    SceneGraph& graph = State<SceneGraph>();
    Scheduler& routines = State<Scheduler>();

    State<Workers>().BetweenFrames();
    const int steps = State<Clock>().BeginFrame();
    State<Scenes>().BetweenFrames();
    State<Input>().BeginFrame();
    State<PointerRouter>().Dispatch();

    // Repeated after physics and again after the tweens, so that objects made there have their
    // first run before the next phase.
    graph.RunFirstRuns();
    RunPhysics(steps);
    graph.RunFirstRuns();
    graph.Run(Phase::Frame);
    routines.Resume(ResumePoint::AfterFrameWork);
    State<TweenRunner>().Update();
    graph.RunFirstRuns();
    graph.Run(Phase::Animation);
    graph.Run(Phase::AfterFrame);
    State<LayoutQueue>().Flush();
    State<SoundManager>().Update();

    if (State<Config>().window) Guard([] { State<Display>().DrawToWindow(); });
    routines.Resume(ResumePoint::EndOfFrame);
    Sweep();
}

void Engine::RunPhysics(int steps) {
    Clock& clock = State<Clock>();
    SceneGraph& graph = State<SceneGraph>();
    World& world = State<World>();

    // Forces that are added once a frame would pile up during a pause, and strike all at once after it.
    if (Time::Scale() == 0) world.Native().ClearForces();
    if (steps > 0) world.BeginSteps();
    clock.inPhysicsStep = true;
    // The step length is read anew each time, as the work inside may change it; zero ends the
    // loop. PhysicsStep work comes before the world's step, so its forces act in that same step.
    for (; steps > 0 && clock.fixedStep > 0; --steps) {
        const float step = clock.fixedStep;
        graph.Run(Phase::PhysicsStep);
        graph.RunFirstRuns();
        world.Step(step);
        State<World3D>().Step();
        State<Scheduler>().Resume(ResumePoint::AfterPhysicsStep);
    }
    clock.inPhysicsStep = false;
    world.Interpolate(clock.StepProgress());
}

void Engine::Sweep() {
    State<SceneGraph>().DestroyDoomed();
    State<Scheduler>().Sweep();
    State<TweenRunner>().Sweep();
    State<SceneGraph>().FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    // Repeats are ignored, so objects are told only of real changes.
    if (std::exchange(m_paused, paused) == paused) return;
    State<SceneGraph>().NotifyPause(paused);
    State<SoundManager>().SetPaused(paused);
    if (paused) Preferences::Save();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) == focused) return;
    // The releases wait in the input queue until the next frame begins.
    if (!focused) State<Input>().ReleaseAll();
    State<SceneGraph>().NotifyFocus(focused);
}

}  // namespace engine
