#pragma once

#include <set>
#include <string>

#include "services/remote_config/remote_config_manager.hpp"

namespace game {

/// What the very first start leads to: the main menu, or straight into a battle.
enum class FirstPlayType { Normal, OnePlayWeaponRandom, OnePlayWeaponScrepter };

/// The game's remotely tuned settings: `GameConfigLibrary::Get().enableCoin`. The values here hold until the import,
/// and two of them differ from the defaults that are imported.
struct GameConfigLibrary {
    FirstPlayType firstPlayType = FirstPlayType::OnePlayWeaponScrepter;
    float enemyHpMulti = 1;
    bool requireInternet = false;
    bool enableCoin = true;
    bool enableKeyPrize = true;
    bool enableSkinMission = true;
    bool enableButtonSurvival = true;
    int minCointToDouble = 20;
    float afterButtonDoubleDelay = 1.5f;  ///< Seconds.
    std::string firstMapPlayWhenRandom = "map 3";
    std::set<std::string> listMapIgnore;
    bool enableCoinInTwoPlayer = true;
    int ragdollCharacterVariant = 0;
    float playerHP = 100;
    bool enableEpicShop = false;

    /// Tests write to State<GameConfigLibrary>().
    static const GameConfigLibrary& Get() { return State<GameConfigLibrary>(); }

    static BoxedTable defaultConfigForRemoteConfig();
    /// A start-up hook: declares the keys, and imports them once the fetch has ended or taken too long.
    static Routine AutoInitGameConfigLibrary();
    static void ImportFromRemoteConfig();

    template <class T>
    static T GetValue(const std::string& key) {
        return RemoteConfigManager::GetValue<T>(key);
    }
};

/// Hides its object unless the epic shop is on when it first runs.
class ActiveButtonEpicShopWithGameConfig final : public Component {
    void OnStart() override { GetObject().SetActive(GameConfigLibrary::Get().enableEpicShop); }
};

}  // namespace game
