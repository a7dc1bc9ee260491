// Times Save and Commit on the main thread, and how long a thousand queued changes take to reach the disk.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/launch.hpp"
#include "engine/engine.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/scene/scenes.hpp"
#include "save/rira_daduv.hpp"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kChanges = 1000;

/// The size of an inventory with every weapon in it.
struct Owned {
    std::vector<std::string> ids = std::vector<std::string>(17, "portal gun");
};

// The JSON library finds this function by its name and the namespace of Owned, so it must keep
// both.
void to_json(nlohmann::json& json, const Owned& owned) {
    json["ids"] = owned.ids;
}

double MicrosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Times each change by itself on the calling thread, then the whole span until all of them are
// written.
void Measure(engine::Engine& engine, const char* name, const std::function<void()>& change) {
    std::vector<double> times;
    const Clock::time_point first = Clock::now();
    while (times.size() < kChanges) {
        const Clock::time_point start = Clock::now();
        change();
        times.push_back(MicrosecondsSince(start));
    }
    engine.SetPaused(true);  // Returns once everything is written.
    // Counted from before the first change, so it holds the thousand calls as well as the writing
    // that was still to do.
    const double onDisk = MicrosecondsSince(first) / 1000;
    engine.SetPaused(false);
    // In order, index 500 of the 1000 times is the median, and index 990 has 990 times before it
    // that are no longer.
    std::ranges::sort(times);
    fmt::print("{:<7} median {:5.2f} µs   99 % {:5.2f} µs   {} changes on disk in {:.0f} ms\n", name,
               times[kChanges / 2], times[kChanges * 99 / 100], kChanges, onDisk);
}

bool Run() {
    const engine::TemporaryFolder folder;
    engine::Config config = BaseConfig();
    config.dataFolder = folder.Path();
    engine::Engine engine(std::move(config));
    State<engine::Scenes>().Register("Empty", [](SceneObject&) {});
    engine.Start("Empty");
    RiraDaduv::RegisterTemplate();
    if (!RiraDaduv::LoginWithAutoPassword("guest")) return false;

    const Owned owned;
    Measure(engine, "Save", [&] { RiraDaduv::UD()->Save("Inventory/Weapons", owned); });
    RiraDaduv::UR()->Insert(RowUR("Money", "coin", 0));
    // The row is read back, and Commit is then measured on a copy of what the database returned,
    // not on the row that was passed to Insert.
    std::optional<RowUR> stored = RiraDaduv::UR()->Get("Money", "coin");
    if (!stored) return false;
    RowUR coins = *stored;
    Measure(engine, "Commit", [&] {
        // The amount changes before each Commit, so that none of them hands over the same value as
        // the one before.
        ++coins.amount;
        coins.Commit();
    });
    return true;
}

}  // namespace
}  // namespace game

int main() {
    return game::Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
