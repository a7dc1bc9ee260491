// Times whole frames at 540 × 960, drawing and reading the picture back included, in the menus and on every map.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/launch.hpp"
#include "app/playtest/playtest.hpp"
#include "data/config/game_config_library.hpp"
#include "data/setup/battle_selections.hpp"
#include "engine/draw/picture.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

class Benchmark {
public:
    explicit Benchmark(engine::Engine& engine) : m_playtest(engine, std::cout) {
        m_playtest.check = [this] { FinishFrame(); };
    }

    void Play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) m_playtest.Step(step);
    }

    void Measure(const std::string& name, const std::vector<std::string>& steps) {
        m_milliseconds.clear();
        m_frameStart = Clock::now();
        Play(steps);
        std::ranges::sort(m_milliseconds);
        const auto at = [this](std::size_t percent) {
            return m_milliseconds.at((m_milliseconds.size() - 1) * percent / 100);
        };
        fmt::print("{:<10} median {:5.1f} ms   99 % {:5.1f} ms   worst {:5.1f} ms\n", name, at(50), at(99), at(100));
    }

private:
    void FinishFrame() {
        engine::Picture::OfScreen();
        const Clock::time_point now = Clock::now();
        m_milliseconds.push_back(
            std::chrono::duration<double, std::milli>(now - std::exchange(m_frameStart, now)).count());
    }

    Playtest m_playtest;
    Clock::time_point m_frameStart;
    std::vector<double> m_milliseconds;
};

void Run() {
    const engine::TemporaryFolder folder;
    engine::Config config = BaseConfig();
    config.dataFolder = folder.Path();
    config.logSink = [](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Info) Log::Print(level, text);
    };
    engine::Engine engine(std::move(config));
    Launch(engine);

    Benchmark benchmark(engine);
    benchmark.Play({"until button 1 Player"});
    benchmark.Measure("menu", {"wait 3"});

    State<GameConfigLibrary>().playerHP = State<GameConfigLibrary>().enemyHpMulti = 1e6f;
    for (const auto& map : MapTable::RowsFiltered()) {
        ++MapSetupDI::mapIndex();
        SceneTransitioner::Default().LoadSceneAsync("One Player");
        benchmark.Play({"until text 3"});
        benchmark.Measure(map->id, {"wait 2", "stick 1 1 0.3", "wait 3", "release 1", "wait 3"});
    }
}

}  // namespace
}  // namespace game

int main() {
    try {
        game::Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
