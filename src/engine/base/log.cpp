/*
 * Sends each line either to the sink in the running engine's Config or to standard error, where
 * the level becomes a prefix and color tags become terminal codes. The level functions go through
 * Write, whose mutex keeps lines from different threads apart; Print takes no lock of its own.
 */
#include "engine/base/log.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine::Log {
namespace {

std::string_view TerminalColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes{{
        {"red", "\033[31m"},
        {"green", "\033[32m"},
        {"yellow", "\033[33m"},
        {"blue", "\033[34m"},
        {"magenta", "\033[35m"},
        {"cyan", "\033[36m"},
    }};
    for (const auto& [color, code] : kCodes) {
        if (color == name) return code;
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    static std::mutex oneLineAtATime;
    // Looked up before the lock is taken, since State may need the storage's own mutex to make the
    // Config.
    const Config* config = Storage::Exists() ? &State<Config>() : nullptr;
    // Still held while the sink runs, and not recursive, so a sink must not log.
    const std::lock_guard lock(oneLineAtATime);
    if (config && config->logSink) {
        config->logSink(level, std::string(text));
    } else {
        Print(level, text);
    }
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, Describe(error));
}

void Print(LogLevel level, std::string_view text) {
    // Indexed by the level's number, so the order must match LogLevel: Warning is 1 and gives
    // "warning: ".
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)),
                                         ReplaceColorTags(text, isatty(STDERR_FILENO) != 0));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string ReplaceColorTags(std::string_view text, bool terminal) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    std::string result;
    while (!text.empty()) {
        if (text.starts_with(kClose)) {
            if (terminal) result += "\033[0m";
            text.remove_prefix(kClose.size());
        } else if (text.starts_with(kOpen) && text.find('>') != std::string_view::npos) {
            // In "<color=red>Hi", `end` is 10, the name is the 3 characters from 7, and 11 are
            // removed. An unknown name yields no code, but its tag still goes.
            const std::size_t end = text.find('>');
            if (terminal) result += TerminalColor(text.substr(kOpen.size(), end - kOpen.size()));
            text.remove_prefix(end + 1);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace engine::Log
