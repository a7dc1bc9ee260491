/*
 * Runs a battle that ends without a delay. The HUD's overlay is up from the start until the
 * countdown has finished, and a death stops the controllers, shows the banner and reports the end
 * within one call.
 */
#include "battle/modes/two_player_game_mode_manager.hpp"

#include "screens/hud/battle_exit.hpp"
#include "screens/hud/battle_ui_manager.hpp"
#include "screens/player_color.hpp"

namespace game {

void TwoPlayerGameModeManager::OnCreate() {
    BattleController::OnCreate();
    battleUIManager->playAgainGame.Add(this, &TwoPlayerGameModeManager::PlayAgainGame);
}

void TwoPlayerGameModeManager::OnStart() {
    BattleController::OnStart();
    battleUIManager->SetOverlayActive(true);
    AnalyticStartTwoPlayer();
}

Routine TwoPlayerGameModeManager::CountDown() {
    co_await battleUIManager->StartCoolDownFight();
    battleUIManager->SetOverlayActive(false);
}

void TwoPlayerGameModeManager::EndBattle(SceneObject& playerDead) {
    DeactiveControllers();
    // The argument is the loser, so the death of player one means a win for player two.
    const bool player2Won = IsPlayer1(playerDead);
    battleUIManager->ShowEndBattle(PlayerColor(player2Won ? kP2 : kP1), player2Won ? "P2 Win" : "P1 Win");
    AnalyticEndTwoPlayer(playerDead);
}

void TwoPlayerGameModeManager::PlayAgainGame() {
    BattleExit::LoadAgain();
}

}  // namespace game
