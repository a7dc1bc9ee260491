/*
 * Joins values into one line of text for the engine's log. The severity methods go through Write,
 * which converts each value with Text; LogObject serialises to JSON first and then continues as
 * Log. Since Enabled is a template argument, a disabled log discards this work at compile time,
 * though callers still evaluate the arguments.
 */
#pragma once

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <type_traits>

#include "core/config/constants.hpp"
#include "engine/base/log.hpp"

namespace game {

/// A log that prints only if Enabled. One value is written as it is; of several, each is followed by a blank.
template <bool Enabled>
class BasicSimpleLog {
public:
    static void Log(const auto&... values) { Write(engine::LogLevel::Info, values...); }
    static void LogWarning(const auto&... values) { Write(engine::LogLevel::Warning, values...); }
    static void LogError(const auto&... values) { Write(engine::LogLevel::Error, values...); }

    /// As JSON. The caller includes json.hpp.
    template <class T, class Json = nlohmann::json>
    static void LogObject(const T& obj) {
        // Compact output on one line. With replace, invalid UTF-8 becomes a replacement character
        // instead of throwing.
        if constexpr (Enabled) Log(Json(obj).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
            return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, const char*>) {
            return value ? value : "null";
        } else if constexpr (requires { value.has_value(); }) {
            // Recurses, so the content follows the same rules: an optional bool prints True, False
            // or null.
            return value ? Text(*value) : "null";
        } else {
            return fmt::format("{}", value);
        }
    }

    static void Write(engine::LogLevel level, const auto&... values) {
        if constexpr (Enabled) {
            // The fold starts from an empty string, so no values give an empty text; "hp" and 5
            // give "hp 5 ".
            engine::Log::Write(level, (std::string() + ... + (Text(values) + (sizeof...(values) > 1 ? " " : ""))));
        }
    }
};

using SimpleLog = BasicSimpleLog<Constants::TEST_MODE>;

}  // namespace game
