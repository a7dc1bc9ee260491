/*
 * Runs the remote config import against a scripted fetch and checks which values end up in the
 * shared GameConfigLibrary. The fixture installs the fetch service and its JSON before the import
 * starts, then lets one second pass, so a test sees either the imported values or, with a longer
 * fetch, those still in place while it waits.
 */
#include "content/service_managers.hpp"
#include "data/config/game_config_library.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameConfig : public EngineTest {
protected:
    // The returned reference stays tied to the live config, so a test can run more time and read
    // later values through it.
    const GameConfigLibrary& Start(const std::string& json, double fetchSeconds = 0) {
        sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>().fetchSeconds = fetchSeconds;
        WriteRemoteConfig(json);
        SceneObject::Create("Services", nullptr, AddServiceManagers);
        engine::StartAsync(engine::Owner::None(), GameConfigLibrary::AutoInitGameConfigLibrary());
        RunSeconds(1);
        return GameConfigLibrary::Get();
    }
};

TEST_F(GameConfig, ImportsWhatWasFetched) {
    // Spawned before the import, this button stays hidden although enable_epic_shop is 1, while
    // the one spawned afterwards shows: a button does not follow later config changes.
    const auto& early = Spawn<ActiveButtonEpicShopWithGameConfig>();
    const auto& config = Start(R"({"first_play_type": "one_play_weapon_random", "enable_coin": 2, "player_hp": 250,
        "enemy_hp_multi": "0.5", "list_map_ignore": ["map 1", "map 2"], "enable_epic_shop": 1})");
    EXPECT_EQ(config.firstPlayType, FirstPlayType::OnePlayWeaponRandom);
    // A switch given as 2 reads as off.
    EXPECT_FALSE(config.enableCoin);
    EXPECT_EQ(config.playerHP, 250);
    EXPECT_EQ(config.enemyHpMulti, 0.5f);
    EXPECT_THAT(config.listMapIgnore, ElementsAre("map 1", "map 2"));

    const auto& late = Spawn<ActiveButtonEpicShopWithGameConfig>();
    RunFrames();
    EXPECT_FALSE(early.GetObject().IsActive());
    EXPECT_TRUE(late.GetObject().IsActive());
}

TEST_F(GameConfig, TextsThatMeanNothingFallBack) {
    const auto& config = Start(R"({"first_play_type": "Normal", "list_map_ignore": "map 1"})");
    EXPECT_EQ(config.firstPlayType, FirstPlayType::Normal);
    EXPECT_TRUE(config.listMapIgnore.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Chưa code loại firstPlayType này: Normal", HasSubstr("list_map_ignore")));
}

TEST_F(GameConfig, AFetchThatComesLateLeavesTheDefaultsNotTheBuiltInValues) {
    const auto& config = Start(R"({"player_hp": 250})", 7);
    EXPECT_EQ(config.firstPlayType, FirstPlayType::OnePlayWeaponScrepter);
    // One second has already run, so this reaches second 9, past the fetch's 7. The 250 is still
    // not taken: player HP is the default 100.
    RunSeconds(8);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RemoteConfig fetch TimeOut -> will use default")));
    EXPECT_EQ(config.firstPlayType, FirstPlayType::Normal);
    EXPECT_FALSE(config.enableCoinInTwoPlayer);
    EXPECT_EQ(config.playerHP, 100);
}

}  // namespace
}  // namespace game
