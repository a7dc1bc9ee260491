#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// Whether a number or switch is of its field's kind and range, which the JSON library would convert unchecked.
template <class T>
bool Fits(const nlohmann::json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) return std::in_range<T>(json.template get<std::uint64_t>());
        return json.is_number_integer() && std::in_range<T>(json.template get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        return json.is_number() && std::isfinite(json.template get<T>());
    } else {
        return true;
    }
}

template <class T>
void Read(const nlohmann::json& json, std::string_view record, const char* name, T& value, const T& defaultValue) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        value = defaultValue;
        return;
    }
    try {
        if (!Fits<T>(*found)) throw std::out_of_range(found->dump() + " is not of its kind or beyond its range");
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
