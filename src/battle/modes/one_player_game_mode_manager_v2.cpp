/*
 * Sets the player against a computer fighter, and adds the choice of a first map, rewards and
 * analytics to the prize battle it extends. The opponent can come from the stored setup, from
 * tables with a look unlike the player's, or from the builder's own random choice, and each way
 * ends in Enter. The computer fighter is given the player's part manager, so the player must be
 * built first. `m_battleStatus` supplies the coins paid out and the figures reported at the end.
 */
#include "battle/modes/one_player_game_mode_manager_v2.hpp"

#include "battle/maps/map_spawner.hpp"
#include "data/config/game_config_library.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/history/user_action_library.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/tables/map_table.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "data/wallet/money_di.hpp"
#include "ragdoll/assembly/ragdoll_builder.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "tracking/analytics_log_event_library.hpp"

namespace game {
namespace {

/// Draws again while the draw is the player's own, for two fighters in one colour or one suit could not be told apart.
template <class Table>
std::string DrawUnlike(const std::string& players, std::string (*draw)()) {
    std::string id = draw();
    while (id == players && Table::Rows().size() > 1) id = draw();
    return id;
}

}  // namespace

void OnePlayerGameModeManagerV2::OnStart() {
    PrizeBattleController::OnStart();
    // Counted after the base start, because LoadMap takes a total of zero to mean the first game.
    // Counting earlier would make that test fail even for a new player.
    AnalyticStartOnePlayer();
}

void OnePlayerGameModeManagerV2::LoadMap() {
    // The configured map is used only if the player left the map to chance and has no one-player
    // start on record. A map picked by hand wins even in the first game.
    if (MapSetupDI::mapIndex() != MapSetupDI::kRandom ||
        UserActionHistoryDI::GetTotalValue(UserActionLibrary::start_play_1_player) != 0) {
        return PrizeBattleController::LoadMap();
    }
    Log::Info("Chơi one player lần đầu tiên -> chọn map theo GameConfig");
    std::string mapId = GameConfigLibrary::Get().firstMapPlayWhenRandom;
    if (!mapId.empty() && !MapTable::GetRowById(mapId)) {
        Log::Error("first_map_play_when_random \"" + mapId + "\" names no map, so the map is drawn at random");
        // An unknown id would make SpawnMap throw, while an empty one makes it draw a map.
        mapId.clear();
    }
    m_map = mapSpawner->SpawnMap(mapId);
}

void OnePlayerGameModeManagerV2::EndBattle(SceneObject& playerDead) {
    // The base ending goes first, so the report includes whatever it changes in `m_battleStatus`.
    PrizeBattleController::EndBattle(playerDead);
    AnalyticEndOnePlayer(playerDead);
}

void OnePlayerGameModeManagerV2::BuildP2_Random_Type2() {
    const std::string skinId =
        DrawUnlike<RagdollSkinTable>(CharacterSetupDI::GetSkinId(kP1), RagdollSkinTable::GetSkinIdRandom);
    const std::string colorId =
        DrawUnlike<RagdollColorTable>(CharacterSetupDI::GetColorId(kP1), RagdollColorTable::GetColorIdRandom);
    // The weapon, unlike the skin and colour, may match the player's. It is stored in the
    // fighter's record for the end report to read.
    m_fighters[kP2].weaponId = RagdollWeaponTable::GetWeaponIdRandom();
    BuildComputer(skinId, colorId, m_fighters[kP2].weaponId);
}

void OnePlayerGameModeManagerV2::BuildP2() {
    BuildComputer(CharacterSetupDI::GetSkinId(kP2), CharacterSetupDI::GetColorId(kP2),
                  CharacterSetupDI::GetWeaponId(kP2));
}

void OnePlayerGameModeManagerV2::BuildP2_Random() {
    Enter(kP2, ragdollBuilder->BuildRagdollAI_Random(CpuLevelDI::currentLevel(), Player(), kHpFillColors[kP2]));
}

void OnePlayerGameModeManagerV2::BuildComputer(const std::string& skinId, const std::string& colorId,
                                               const std::string& weaponId) {
    Enter(kP2, ragdollBuilder->BuildRagdollAI(CpuLevelDI::currentLevel(), skinId, colorId, weaponId, Player(),
                                              kHpFillColors[kP2]));
}

// Needs the first fighter's ragdoll. BattleController::OnStart builds it before calling
// BuildOpponent.
Ref<RagdollPartManager> OnePlayerGameModeManagerV2::Player() const {
    return m_fighters[kP1].ragdoll->Get<RagdollPartManager>();
}

void OnePlayerGameModeManagerV2::PlayerWin() {
    ShowResult(WinLoseStatus::P1Win);
    MoneyDI::PlusCoin(static_cast<float>(m_battleStatus.coinWin));
    // Changes the streak in place through the accessor: three wins in a row become four here, and
    // CpuWin puts them back to 0.
    ++winsContinuously();
}

void OnePlayerGameModeManagerV2::CpuWin() {
    ShowResult(WinLoseStatus::P2Win);
    // A defeat pays coins too, by its own amount `coinLose`.
    MoneyDI::PlusCoin(static_cast<float>(m_battleStatus.coinLose));
    winsContinuously() = 0;
}

void OnePlayerGameModeManagerV2::AnalyticStartOnePlayer() {
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::start_play_1_player, 1);
    AnalyticsLogEventLibrary::StartOnePlayer({.mapId = MapSetupDI::GetMapIdSelected(),
                                              .colorIdP1 = CharacterSetupDI::GetColorId(kP1),
                                              .skinIdP1 = CharacterSetupDI::GetSkinId(kP1),
                                              .weaponIdP1 = CharacterSetupDI::GetWeaponId(kP1)});
}

// Takes the loser and reports on the other fighter. If the first fighter died, `winnerId` is "cpu"
// and the remaining percentage is the computer's.
void OnePlayerGameModeManagerV2::AnalyticEndOnePlayer(const SceneObject& playerDead) const {
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::end_play_1_player, 1);
    AnalyticsLogEventLibrary::EndOnePlayer({.mapId = MapSetupDI::GetMapIdSelected(),
                                            .weaponIdP1 = m_fighters[kP1].weaponId,
                                            .weaponIdCpu = m_fighters[kP2].weaponId,
                                            .levelCpu = CpuLevelDI::currentLevel(),
                                            .winnerId = IsPlayer1(playerDead) ? "cpu" : "p1",
                                            .winnerRemainingHp = WinnerRemainingHp(playerDead),
                                            .coinCollected = m_battleStatus.coinCollected,
                                            .coinCollectCount = m_battleStatus.coinCollectCount,
                                            .battleTime = m_battleStatus.battleTime});
}

}  // namespace game
