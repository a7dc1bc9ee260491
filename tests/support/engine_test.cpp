/*
 * Runs an engine for each test: it is built, filled in by the fixture's hooks, started in an empty
 * scene and then moved on frame by frame by the test. The log sink gathers lines under a lock, and
 * tests take them by level.
 */
#include "support/engine_test.hpp"

#include "app/launch.hpp"
#include "core/async/thread_utility.hpp"
#include "engine/application.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

constexpr const char* kEmptyScene = "Empty";

}  // namespace

void EngineTest::TearDown() {
    // Read before the engine goes, since the exit status needs it. Stopping comes next so that
    // exceptions logged while shutting down are checked too.
    const bool fatal = m_engine && engine::Application::ExitStatus().value_or(0) != 0;
    StopEngine();
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    if (fatal) EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    if (!HasFailure()) return;
    for (const auto& [level, text] : m_log) Log::Print(level, text);
}

void EngineTest::StartEngine() {
    engine::Config config = BaseConfig();
    config.dataFolder = DataPath();
    config.logSink = [this](engine::LogLevel level, const std::string& text) {
        const std::lock_guard lock(m_logMutex);
        m_log.emplace_back(level, text);
    };
    Configure(config);
    m_engine = std::make_unique<engine::Engine>(std::move(config));
    // The scene, the hook and whatever BeforeStart() installs have to be there before Start()
    // opens the first scene.
    State<engine::Scenes>().Register(kEmptyScene, [](SceneObject&) {});
    m_engine->startupHooks.Add(ThreadUtility::AutoInstall);
    BeforeStart();
    m_engine->Start(kEmptyScene);
}

void EngineTest::Restart() {
    StopEngine();
    StartEngine();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_engine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    // At 60 frames a second, 0.5 seconds is 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::RealNow() + seconds;
    // The condition is looked at first, so one that already holds needs no frame, and one met by
    // the last frame still counts.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::ChangeScene() {
    State<engine::Scenes>().Load(kEmptyScene);
    RunFrames();
}

Texts EngineTest::TakeLog(engine::LogLevel level) {
    const std::lock_guard lock(m_logMutex);
    Texts taken;
    for (const auto& line : m_log) {
        if (line.first == level) taken.push_back(line.second);
    }
    // Only this level is removed; the other lines stay for later calls or for TearDown() to print.
    std::erase_if(m_log, [level](const auto& line) { return line.first == level; });
    return taken;
}

std::string ThrownBy(const std::function<void()>& function) {
    try {
        function();
    } catch (...) {
        return engine::Describe(std::current_exception());
    }
    return "nothing thrown";
}

}  // namespace game

void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}
