#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/log.hpp"

namespace engine {

/// What an engine is started with. The running engine's copy is State<Config>().
struct Config {
    std::string title;
    std::string version;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;

    /// Without a window, frames are drawn only when a picture is asked for.
    bool window = false;
    /// The screen's shorter side in pixels when there is no window.
    int headlessShortSide = 540;
    /// The window's shorter side in pixels as it opens or turns; 0 fits it to the display.
    int windowShortSide = 0;

    /// Every frame lasts exactly 1/60 s, however long it took, so that a run repeats.
    bool virtualClock = true;
    /// Where the virtual calendar starts, in seconds since 1970 UTC.
    double virtualStartUtc = 1'750'000'000;

    /// Takes the log in place of standard error. Called from any thread, one line at a time.
    std::function<void(LogLevel, const std::string&)> logSink;
};

}  // namespace engine
