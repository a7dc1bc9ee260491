// Times whole frames in a 540 × 960 window, until all is drawn: the menu, both setup screens, a battle for two, and a
// battle with each weapon on the maps in turn. Frames behind a loading view are left out, since hiding a load is what
// it is for; every other frame counts, the first of each screen, skill and sound among them.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "app/launch.hpp"
#include "app/playtest/playtest.hpp"
#include "data/config/game_config_library.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "engine/base/errors.hpp"
#include "engine/draw/display_statistics.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "ui/transition/scene_transitioner.hpp"
#include "ui/views/view_anim.hpp"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// A frame longer than this is a visible hitch.
constexpr double kHitch = 33;

class Benchmark {
public:
    explicit Benchmark(engine::Engine& engine) : m_playtest(engine, std::cout) {
        m_playtest.check = [this] { FinishFrame(); };
    }

    void Summarise() const {
        fmt::print("{:<14} ", "all");
        Report(m_all);
    }

    void Play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) m_playtest.Step(m_step = step);
    }

    void Measure(const std::string& name, const std::vector<std::string>& steps) {
        m_name = name;
        m_milliseconds.clear();
        m_measuring = true;
        m_frameStart = Clock::now();
        Play(steps);
        m_measuring = false;
        fmt::print("{:<14} ", name);
        Report(m_milliseconds);
    }

private:
    static void Report(std::vector<double> milliseconds) {
        std::ranges::sort(milliseconds);
        const auto at = [&](std::size_t percent) { return milliseconds.at((milliseconds.size() - 1) * percent / 100); };
        const auto hitches = std::ranges::count_if(milliseconds, [](double frame) { return frame > kHitch; });
        fmt::print("median {:5.1f} ms   99 % {:5.1f} ms   worst {:5.1f} ms   over {:.0f} ms: {} of {}\n", at(50),
                   at(99), at(100), kHitch, hitches, milliseconds.size());
    }

    static bool BehindLoadingView() {
        const Ref<ViewAnim>& view = SceneTransitioner::Default().m_viewAnimOfThis;
        return view && !view->IsClosed();
    }

    void FinishFrame() {
        engine::WaitUntilDrawn();
        const Clock::time_point now = Clock::now();
        const double frame = std::chrono::duration<double, std::milli>(now - std::exchange(m_frameStart, now)).count();
        if (!m_measuring || BehindLoadingView()) return;
        m_milliseconds.push_back(frame);
        m_all.push_back(frame);
        if (frame > kHitch) fmt::print("  hitch of {:.1f} ms in {}, at \"{}\"\n", frame, m_name, m_step);
    }

    Playtest m_playtest;
    Clock::time_point m_frameStart;
    bool m_measuring = false;
    std::string m_name;
    std::string m_step;
    std::vector<double> m_milliseconds;
    std::vector<double> m_all;
};

void Run() {
    const engine::TemporaryFolder folder;
    engine::Config config = BaseConfig();
    config.dataFolder = folder.Path();
    // In a window, as the game draws, at the size that is measured.
    config.window = true;
    config.windowShortSide = 540;
    config.logSink = [](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Info) Log::Print(level, text);
    };
    engine::Engine engine(std::move(config));
    Launch(engine);

    Benchmark benchmark(engine);
    benchmark.Play({"until button 1 Player"});
    // A driver that shows nothing may give the window less room than it asks for.
    if (const Vec2 size = engine::Screen::Size(); size != Vec2(540, 960)) {
        throw std::runtime_error(
            fmt::format("The screen is {} × {}, not 540 × 960: run this on a display", size.x, size.y));
    }
    benchmark.Measure("menu", {"wait 3"});
    benchmark.Measure("setup", {"tap 1 Player", "wait 1",   "tap Skin",         "wait 1", "tap viking",   "wait 1",
                                "tap cowboy",   "wait 1",   "tap Random",       "wait 1", "tap hammer",   "wait 1",
                                "tap bow",      "wait 1",   "tap Done",         "wait 1", "tap Next Map", "wait 0.5",
                                "tap Next Map", "wait 0.5", "tap Previous Map", "wait 1", "tap Close",    "wait 1"});

    benchmark.Measure("2P setup", {"until button 2 Players", "tap 2 Players", "wait 1", "tap Weapon 1", "wait 1",
                                   "tap hammer", "wait 1", "tap Done", "wait 1", "tap Colour 2", "wait 1", "tap c5",
                                   "wait 1", "tap Next Map", "wait 0.5", "tap Previous Map", "wait 1"});

    // Nobody dies, so that each battle gets the whole time.
    State<GameConfigLibrary>().playerHP = State<GameConfigLibrary>().enemyHpMulti = 1e6f;
    benchmark.Measure("2P battle", {"tap Fight", "until text 3", "wait 4", "stick 1 1 0", "stick 2 -1 0", "wait 3",
                                    "release 1", "release 2", "wait 3"});
    const auto& maps = MapTable::RowsFiltered();
    for (const auto& weapon : RagdollWeaponTable::Rows()) {
        MapSetupDI::mapIndex() = (MapSetupDI::mapIndex() + 1) % static_cast<int>(maps.size());
        CharacterSetupDI::SetWeaponId(0, weapon->id);
        SceneTransitioner::Default().LoadSceneAsync("One Player");
        benchmark.Measure(fmt::format("{:.9}, {}", weapon->id, maps.at(MapSetupDI::mapIndex())->id),
                          {"until text 3", "wait 4", "stick 1 1 0.3", "wait 2", "release 1", "wait 2", "stick 1 -1 0.2",
                           "wait 1", "release 1", "wait 2"});
    }
    benchmark.Summarise();
}

}  // namespace
}  // namespace game

int main() {
    // The window's refresh would time the display, not the game.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    return engine::ExitStatusOf([] {
        game::Run();
        return EXIT_SUCCESS;
    });
}
