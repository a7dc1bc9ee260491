#include "core/config/game_player_prefs.hpp"

#include "engine/platform/preferences.hpp"

namespace game::GamePlayerPrefs {

void SaveOneSignalUserID(const std::string& user_id) {
    SetString(PREF_ONE_SIGNAL_ID, user_id);
}

std::string GetOneSignalUserID() {
    return GetString(PREF_ONE_SIGNAL_ID, "");
}

void SetIsSaveOneSignalID(bool isSave) {
    SetInt(PREF_IS_SAVE_ONE_SIGNAL_ID, isSave ? 1 : 0);
}

bool IsSaveOneSignalID() {
    return GetInt(PREF_IS_SAVE_ONE_SIGNAL_ID, 0) > 0;
}

void SaveAdsConfig(const std::string& ads_config) {
    SetString(PREF_ADS_CONFIG, ads_config);
}

std::string GetAdsConfig() {
    return GetString(PREF_ADS_CONFIG, "");
}

void SaveLocalize(const std::string& local) {
    SetString(PREF_MY_LOCALIZE, local);
}

std::string GetLocalize() {
    return GetString(PREF_MY_LOCALIZE, "en");
}

std::int64_t GetInt(const std::string& key, std::int64_t defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}

void SetInt(const std::string& key, std::int64_t value) {
    engine::Preferences::SetInt(key, value);
    engine::Preferences::Save();
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Preferences::GetString(key, defaultValue);
}

void SetString(const std::string& key, const std::string& value) {
    engine::Preferences::SetString(key, value);
    engine::Preferences::Save();
}

}  // namespace game::GamePlayerPrefs
