#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/base/log.hpp"

/// The JSON of a stored record, field by field, so that a bad field costs only itself: a number that JSON can't hold
/// is written as the field's default, and a field that is missing, null or of another type is read as its default.
/// Not for headers to include.
namespace game::RecordFields {

template <class T>
void Write(nlohmann::json& json, std::string_view record, const char* name, const T& value, const T& defaultValue) {
    if constexpr (std::is_floating_point_v<T>) {
        // JSON would hold it as null, which no float reads.
        if (!std::isfinite(value)) {
            engine::Log::Error(fmt::format("{}.{} is {}, and is stored as {}", record, name, value, defaultValue));
            json[name] = defaultValue;
            return;
        }
    }
    json[name] = value;
}

template <class T>
void Read(const nlohmann::json& json, std::string_view record, const char* name, T& value, const T& defaultValue) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        value = defaultValue;
        return;
    }
    try {
        value = found->template get<T>();
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("{}.{} can't be read, and takes its default: {}", record, name, error.what()));
        value = defaultValue;
    }
}

/// Whatever is not an object is no record at all, and is replaced whole.
inline void RequireObject(const nlohmann::json& json, std::string_view record) {
    if (!json.is_object()) throw std::invalid_argument(fmt::format("{} is not an object", record));
}

}  // namespace game::RecordFields

#define GAME_RECORD_WRITE_FIELD(field) ::game::RecordFields::Write(json, kRecord, #field, record.field, defaults.field);
#define GAME_RECORD_READ_FIELD(field) ::game::RecordFields::Read(json, kRecord, #field, record.field, defaults.field);

/// Defines to_json and from_json of a stored record, in its namespace, by the names of its fields. A default-made
/// record gives the defaults.
#define GAME_RECORD_FIELDS(Type, ...)                                                   \
    inline void to_json(nlohmann::json& json, const Type& record) {                     \
        constexpr std::string_view kRecord = #Type;                                     \
        const Type defaults{};                                                          \
        json = nlohmann::json::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_RECORD_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                   \
    inline void from_json(const nlohmann::json& json, Type& record) {                   \
        constexpr std::string_view kRecord = #Type;                                     \
        ::game::RecordFields::RequireObject(json, kRecord);                             \
        const Type defaults{};                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_RECORD_READ_FIELD, __VA_ARGS__))  \
    }
