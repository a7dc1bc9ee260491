#include "data/config/game_config_library.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Library = GameConfigLibrary;

constexpr float kWaitForStartSeconds = 60;
constexpr float kWaitForFetchSeconds = 5;
constexpr float kMostHitPoints = 1e30;
constexpr float kLongestDelaySeconds = 60;

/// A fighter without hit points can't be hurt. Beyond this the computer's, the factor times up to 170, and the sums of
/// their damage, would no longer all be finite. The factor is held to the same range.
bool AreHitPoints(float value) {
    return value > 0 && value <= kMostHitPoints;
}

/// Any longer, and the popup would look stuck.
bool IsBriefDelay(float seconds) {
    return seconds <= kLongestDelaySeconds;
}

/// A number setting with the values that a battle can use.
struct Checked {
    float& setting;
    bool (*isUsable)(float);
};

template <class T>
void Import(const std::string& key, T& setting) {
    setting = Library::GetValue<T>(key);
}

/// A value that it can't use leaves the setting as it was, which for each of these is the default.
void Import(const std::string& key, Checked checked) {
    const float value = Library::GetValue<float>(key);
    if (checked.isUsable(value)) {
        checked.setting = value;
    } else {
        Log::Error(fmt::format("{} of {} can't be used, so it stays at {}", key, value, checked.setting));
    }
}

void Import(const std::string& key, bool& flag) {
    flag = Library::GetValue<int>(key) == 1;
}

void Import(const std::string& key, FirstPlayType& type) {
    const auto text = Library::GetValue<std::string>(key);
    if (text == "one_play_weapon_random") {
        type = FirstPlayType::OnePlayWeaponRandom;
    } else if (text == "one_play_weapon_screpter") {
        type = FirstPlayType::OnePlayWeaponScrepter;
    } else {
        if (text != "normal") Log::Error("Chưa code loại firstPlayType này: " + text);
        type = FirstPlayType::Normal;
    }
}

void Import(const std::string& key, std::set<std::string>& ids) {
    try {
        ids = nlohmann::json::parse(Library::GetValue<std::string>(key)).get<std::set<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        ids.clear();
        Log::Error(key + ": " + error.what());
    }
}

/// Calls visit(key, default, setting) for each.
void ForEachSetting(const auto& visit) {
    Library& library = State<Library>();
    visit("first_play_type", "normal", library.firstPlayType);
    visit("enemy_hp_multi", 1.0f, Checked{library.enemyHpMulti, AreHitPoints});
    visit("require_internet", 0, library.requireInternet);
    visit("enable_coin", 1, library.enableCoin);
    visit("enable_key_prize", 1, library.enableKeyPrize);
    visit("enable_skin_mission", 1, library.enableSkinMission);
    visit("enable_button_survival", 1, library.enableButtonSurvival);
    visit("min_coin_to_double", 20, library.minCointToDouble);
    visit("after_button_double_delay", 1.5f, Checked{library.afterButtonDoubleDelay, IsBriefDelay});
    visit("first_map_play_when_random", "map 3", library.firstMapPlayWhenRandom);
    visit("list_map_ignore", "[]", library.listMapIgnore);
    visit("enable_coin_in_two_player", 0, library.enableCoinInTwoPlayer);
    visit("ragdoll_character_variant", 0, library.ragdollCharacterVariant);
    visit("player_hp", 100.0f, Checked{library.playerHP, AreHitPoints});
    visit("enable_epic_shop", 0, library.enableEpicShop);
}

}  // namespace

BoxedTable GameConfigLibrary::defaultConfigForRemoteConfig() {
    BoxedTable defaults;
    ForEachSetting([&](const char* key, const BoxedValue& value, const auto&) { defaults.emplace_back(key, value); });
    return defaults;
}

void GameConfigLibrary::ImportFromRemoteConfig() {
    ForEachSetting([](const char* key, const BoxedValue&, auto&& setting) { Import(key, setting); });
}

Routine GameConfigLibrary::AutoInitGameConfigLibrary() {
    Log::Info("GameConfigLibrary.AutoInit - Add default config to remote config");
    RemoteConfigManager::AddListDefaultConfig(defaultConfigForRemoteConfig());
    Log::Info("GameConfigLibrary.AutoInit - Wait RemoteConfigFetch to import");
    const auto fetch = RemoteConfigManager::WaitFetchConfigFinished(kWaitForStartSeconds, kWaitForFetchSeconds);
    co_await fetch;

    const std::string outcome = "GameConfigLibrary.AutoInit - RemoteConfig fetch " + ToString(fetch.Result());
    if (fetch.Result() == FetchResult::Success) {
        Log::Info(outcome + " -> import from remote config");
    } else {
        Log::Error(outcome + " -> will use default :(((");
    }
    ImportFromRemoteConfig();
}

}  // namespace game
