/*
 * Supplies the one-player result to the shared timeline: a victory celebrates and then offers the
 * skin mission, while a defeat only shows its logo. Open_OBS is a separate way in that bypasses
 * that timeline and works by switching objects on and off instead of scaling them.
 */
#include "screens/end/popup_one_player_end_manager.hpp"

#include "data/config/game_config_library.hpp"
#include "screens/rewards/popup_skin_mission_manager.hpp"

namespace game {

void PopupOnePlayerEndManager::Open_OBS(const BattleStatus& battleStatus) {
    m_battleStatus = battleStatus;
    buttonDouble->GetObject().SetActive(true);
    SetExitsActive(false);
    logoWin->SetActive(HasPlayer1Won());
    logoDefeated->SetActive(battleStatus.winLoseStatus == WinLoseStatus::P2Win);
    textCoin->SetText("0");
    SetPlayAgainCaption();
    viewAnim->Open();
    StartRoutine(TimelineOpen(HasPlayer1Won()));
    // Runs after the double button was switched on above, and so has the last word on whether it
    // shows.
    ExecuteUseCoinConfig();
}

void PopupOnePlayerEndManager::PrepareResult() {
    // Both logos start at nothing, and ShowResult grows just the one that fits.
    Shrink(*logoWin);
    Shrink(*logoDefeated);
    logoDefeated->SetActive(true);
    SetPlayAgainCaption();
}

Routine PopupOnePlayerEndManager::ShowResult() {
    // Any status but a win of player 1 counts as a defeat here, None included. Open_OBS shows
    // neither logo for None.
    if (!HasPlayer1Won()) {
        engine::SoundManager::Play(sfxDefeat);
        Grow(*logoDefeated);
        co_await engine::Seconds(0.5f);
        co_return;
    }
    co_await Celebrate(logoWin);
    co_await engine::Seconds(0.5f);
    // Comes a second into the victory: half of it passes inside Celebrate and half in the wait
    // above.
    popupSkinMissionManager->CheckAndOpen(true);
    co_await engine::Seconds(0.75f);
}

bool PopupOnePlayerEndManager::ShowsCoins() const {
    return GameConfigLibrary::Get().enableCoin;
}

void PopupOnePlayerEndManager::SetPlayAgainCaption() const {
    textButtonPlayAgain->SetText(HasPlayer1Won() ? "Next Battle" : "Play Again");
}

void PopupOnePlayerEndManager::SetExitsActive(bool active) const {
    buttonPlayAgain->GetObject().SetActive(active);
    buttonHome->GetObject().SetActive(active);
}

Routine PopupOnePlayerEndManager::TimelineOpen(bool won) {
    // Only a victory holds the ways out back.
    if (won) co_await engine::RealSeconds(1);
    SetExitsActive(true);
}

void PopupOnePlayerEndManager::ExecuteUseCoinConfig() const {
    buttonDouble->GetObject().SetActive(ShowsCoins());
    textCoin->GetObject().SetActive(ShowsCoins());
}

}  // namespace game
