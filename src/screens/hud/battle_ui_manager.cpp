/*
 * Drives the battle screen from its buttons and from calls by the battle itself. Pausing swaps the
 * buttons and stops time, and resuming undoes both. Home and play again go through the same claim
 * on leaving, so once one has it the other does nothing while the ad is up.
 */
#include "screens/hud/battle_ui_manager.hpp"

#include "ads/facade/ads_manager.hpp"
#include "core/time_scale_controller.hpp"
#include "screens/hud/battle_exit.hpp"
#include "screens/hud/countdown.hpp"

namespace game {

TokenWait<> BattleUIManager::StartCoolDownFight() {
    const TokenWait<> token;
    // The caller gets the token at once, and the routine finishes it only after the last word of
    // the countdown is hidden.
    StartRoutine(CoolDownFight(token));
    return token;
}

void BattleUIManager::ShowEndBattle(Color colorWin, std::string message) {
    SetOverlayActive(true);
    StartRoutine(ShowMessage(colorWin));
    textMessage->SetText(std::move(message));
    joystickP1->GetObject().SetActive(false);
    joystickP2->GetObject().SetActive(false);
}

void BattleUIManager::HideUI() {
    // Added at the first call and kept, so calling again only sets the alpha. The objects under it
    // stay active.
    if (!m_cg) m_cg = GetObject().Add<engine::AlphaGroup>();
    m_cg->alpha = 0;
}

void BattleUIManager::OnStart() {
    buttonPause->onClick.Add(this, &BattleUIManager::ButtonPause_OnClick);
    buttonResume->onClick.Add(this, &BattleUIManager::ButtonResume_OnClick);
    buttonHome->onClick.Add(this, &BattleUIManager::ButtonHome_OnClick);
    buttonPlayAgain->onClick.Add(this, &BattleUIManager::ButtonPlayAgain_OnClick);
}

void BattleUIManager::ButtonPause_OnClick() {
    ShowPaused(true);
    TimeScaleController::Instance().PauseTime();
}

void BattleUIManager::ButtonResume_OnClick() {
    ShowPaused(false);
    TimeScaleController::Instance().CancelPauseTime();
}

Routine BattleUIManager::ButtonHome_OnClick() {
    // The claim is held until the scene has gone, so a second press during the ad does nothing.
    if (BattleExit::Claim()) co_await BattleExit::QuitToMainMenu();
}

Routine BattleUIManager::ButtonPlayAgain_OnClick() {
    // With nothing bound the battle is not left, and the way home must stay open.
    if (!playAgainGame.IsEmpty() && !BattleExit::Claim()) co_return;
    co_await AdsManager::ShowInterstitialAds(BattleExit::kWherePlayAgain);
    // Checked only now, so a press with nothing bound still shows the ad, then logs the error and
    // invokes an empty event.
    if (playAgainGame.IsEmpty()) Log::Error(BattleExit::kNoPlayAgainAction);
    playAgainGame.Invoke();
}

// Pause and resume take turns, and the way home shows only together with resume.
void BattleUIManager::ShowPaused(bool paused) const {
    buttonPause->GetObject().SetActive(!paused);
    buttonResume->GetObject().SetActive(paused);
    buttonHome->GetObject().SetActive(paused);
}

Routine BattleUIManager::CoolDownFight(TokenWait<> token) {
    textCoolDownFight->GetObject().SetActive(true);
    co_await CountDownToFight(textCoolDownFight);
    textCoolDownFight->GetObject().SetActive(false);
    token.SetFinished();
}

Routine BattleUIManager::ShowMessage(Color colorWin) {
    textMessage->color = colorWin;
    textMessage->GetObject().SetActive(true);
    // Real seconds, so the button appears on time even if the game's time is slowed or stopped.
    co_await engine::RealSeconds(2);
    buttonPlayAgain->GetObject().SetActive(true);
}

}  // namespace game
