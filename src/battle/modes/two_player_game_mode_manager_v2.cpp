/*
 * Adapts the prize battle to two players: the win payout is zero, a setting decides about coins,
 * and the screen is turned to portrait before the menu loads.
 */
#include "battle/modes/two_player_game_mode_manager_v2.hpp"

#include "data/config/game_config_library.hpp"
#include "screens/hud/battle_exit.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"

namespace game {

void TwoPlayerGameModeManagerV2::OnStart() {
    PrizeBattleController::OnStart();
    m_battleStatus.coinWin = 0;
    AnalyticStartTwoPlayer();
}

void TwoPlayerGameModeManagerV2::EndBattle(SceneObject& playerDead) {
    PrizeBattleController::EndBattle(playerDead);
    AnalyticEndTwoPlayer(playerDead);
    // Counted whoever died, so a 2 to 1 split still gives 3.
    ++winsContinuously();
}

bool TwoPlayerGameModeManagerV2::SpawnsCoins() const {
    return GameConfigLibrary::Get().enableCoinInTwoPlayer;
}

void TwoPlayerGameModeManagerV2::LoadMainMenu() {
    SwitchOrientationScreen::SwitchToPortrait();
    BattleExit::LoadMainMenu();
}

}  // namespace game
