#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Whoever instantiates these includes <nlohmann/json.hpp>. `Json` is a parameter so that no one else has to.
namespace game {

/// A struct with to_json and from_json, as opposed to text that is JSON already.
template <class T>
concept Record = std::is_class_v<T> && !std::convertible_to<T, std::string_view>;

template <Record T, class Json = nlohmann::json>
std::string RecordToJson(const T& record) {
    return Json(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Empty if the text is not a T.
template <Record T, class Json = nlohmann::json>
std::optional<T> RecordFromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        if (json.is_null()) return std::nullopt;
        return json.template get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The loaded record, or else the one that `createDefault` makes, which is then saved.
template <class T, class Factory, class Save>
T OrSavedDefault(std::optional<T> loaded, const Factory& createDefault, const Save& save) {
    if (loaded) return *std::move(loaded);
    T created = createDefault();
    save(created);
    return created;
}

}  // namespace game
