/*
 * Freezes time while its popup is open. Opening pauses first, and resuming cancels that pause
 * before the popup closes, so the two calls must stay paired.
 */
#include "screens/hud/popup_pause_manager.hpp"

#include "core/time_scale_controller.hpp"
#include "screens/hud/battle_exit.hpp"
#include "tracking/analytics_log_event_library.hpp"

namespace game {

void PopupPauseManager::OpenAndPause() {
    TimeScaleController::Instance().PauseTime();
    viewAnim->Open();
}

void PopupPauseManager::OnCreate() {
    viewAnim->ViewEvent().OnOpen.Add(this, &PopupPauseManager::OnViewOpen);
    buttonResume->onClick.Add(this, &PopupPauseManager::ButtonResume_OnClick);
    buttonReturnToMainMenu->onClick.Add(this, &PopupPauseManager::ButtonReturnToMainMenu_OnClick);
}

void PopupPauseManager::OnViewOpen() {
    AnalyticsLogEventLibrary::PopupShowPause();
}

void PopupPauseManager::ButtonResume_OnClick() {
    TimeScaleController::Instance().CancelPauseTime();
    viewAnim->Close();
}

Routine PopupPauseManager::ButtonReturnToMainMenu_OnClick() {
    // Leaving the battle has to be claimed first. A press whose claim is refused ends here and
    // logs nothing.
    if (!BattleExit::Claim()) co_return;
    co_await BattleExit::QuitToMainMenu();
    // Logged after the wait, so only once the quit routine has finished.
    AnalyticsLogEventLibrary::QuitBattleToHome();
}

}  // namespace game
