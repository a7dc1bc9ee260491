#pragma once

#include <cstdint>
#include <string>

/// The framework's entries in the preferences. Every write is saved at once.
namespace game::GamePlayerPrefs {

inline constexpr const char* PREF_ONE_SIGNAL_ID = "one_signal_user_id";
inline constexpr const char* PREF_IS_SAVE_ONE_SIGNAL_ID = "is_save_one_signal_user_id";
inline constexpr const char* PREF_ADS_CONFIG = "ads_config";
inline constexpr const char* PREF_MY_LOCALIZE = "my_localize";

void SaveOneSignalUserID(const std::string& user_id);
std::string GetOneSignalUserID();

void SetIsSaveOneSignalID(bool isSave);
bool IsSaveOneSignalID();

void SaveAdsConfig(const std::string& ads_config);
std::string GetAdsConfig();

void SaveLocalize(const std::string& local);
std::string GetLocalize();

std::int64_t GetInt(const std::string& key, std::int64_t defaultValue);
void SetInt(const std::string& key, std::int64_t value);
std::string GetString(const std::string& key, const std::string& defaultValue);
void SetString(const std::string& key, const std::string& value);

}  // namespace game::GamePlayerPrefs
