#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/engine.hpp"
#include "engine/platform/temporary_folder.hpp"

namespace game {

using Texts = std::vector<std::string>;

/// A headless engine on the virtual clock, in an empty scene, with the main-thread dispatcher installed and a data
/// folder of its own. The test fails if an exception is logged that it doesn't take.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override;

    /// For fixtures that change how each engine is made, or register something before its first scene.
    virtual void Configure(engine::Config&) {}
    virtual void BeforeStart() {}

    void StartEngine();
    void StopEngine() { m_engine.reset(); }
    /// Quits, and starts again on the same data folder.
    void Restart();

    engine::Engine& GetEngine() { return *m_engine; }
    const std::filesystem::path& DataPath() const { return m_folder.Path(); }

    void RunFrames(int count = 1);
    /// Of real time.
    void RunSeconds(double seconds);
    /// False if the condition doesn't come true in that much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Replaces the scene with an empty one.
    void ChangeScene();

    /// A component alone on a new object, created after `wire` has set it up.
    template <class T>
    T& Spawn(const std::function<void(T&)>& wire = [](T&) {}) {
        return *SceneObject::Create("Spawned", nullptr, [&](SceneObject& root) {
                    wire(root.Add<T>());
                }).template Get<T>();
    }

    /// The lines of that level since they were last taken.
    Texts TakeLog(engine::LogLevel level);
    Texts TakeInfos() { return TakeLog(engine::LogLevel::Info); }
    Texts TakeErrors() { return TakeLog(engine::LogLevel::Error); }
    Texts TakeExceptions() { return TakeLog(engine::LogLevel::Exception); }

private:
    engine::TemporaryFolder m_folder;
    std::mutex m_logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;
    std::unique_ptr<engine::Engine> m_engine;
};

/// The text of what the function throws, or "nothing thrown".
std::string ThrownBy(const std::function<void()>& function);

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, decltype(arg)(expected)) <= static_cast<float>(tolerance);
}

}  // namespace game

namespace glm {

void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);

}  // namespace glm
