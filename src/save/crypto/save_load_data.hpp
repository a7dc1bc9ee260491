#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/strings.hpp"
#include "engine/platform/preferences.hpp"
#include "save/record_json.hpp"

/// Records in the preferences, as plain JSON. Keys ignore letter case, and every write goes to disk at once.
namespace game::SaveLoadData {

/// False if it could not be written to disk; it is kept for the preferences' next save.
template <Record T>
bool SaveObject(const std::string& key, const T& obj) {
    engine::Preferences::SetString(engine::ToLower(key), RecordToJson(obj));
    return engine::Preferences::Save();
}

/// Empty if it is missing or unreadable.
template <Record T>
std::optional<T> LoadObject(const std::string& key) {
    return RecordFromJson<T>(engine::Preferences::GetString(engine::ToLower(key)));
}

template <Record T>
T LoadObject(const std::string& key, const std::function<T()>& createDefaultData) {
    return OrSavedDefault(LoadObject<T>(key), createDefaultData, [&](const T& obj) { SaveObject(key, obj); });
}

}  // namespace game::SaveLoadData
