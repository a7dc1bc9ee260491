#pragma once

#include <functional>
#include <optional>
#include <string>

#include "save/record_json.hpp"
#include "save/save_configs.hpp"

namespace game {

/// Encrypted strings and records in the preferences. Keys ignore letter case, and every write goes to disk at once.
class PlayerPrefsCrypt {
public:
    void SaveString(const std::string& key, const std::string& stringData) const;
    /// Empty if it is missing. A damaged value throws.
    std::optional<std::string> LoadString(const std::string& key) const;
    /// False if it is missing.
    bool Delete(const std::string& key) const;

    template <Record T>
    void SaveObject(const std::string& key, const T& obj) const {
        SaveString(key, RecordToJson(obj));
    }

    /// Empty if it is missing or unreadable.
    template <Record T>
    std::optional<T> LoadObject(const std::string& key) const {
        try {
            return RecordFromJson<T>(LoadString(key).value_or(""));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <Record T>
    T LoadObject(const std::string& key, const std::function<T()>& createDefaultData) const {
        return OrSavedDefault(LoadObject<T>(key), createDefaultData, [&](const T& obj) { SaveObject(key, obj); });
    }

private:
    std::string m_keyEncrypt = SaveConfigs::Get().keyEncryptPrefs;
};

}  // namespace game
