/*
 * Opens a popup, runs the countdown in its label and closes it, while the caller waits on a token.
 */
#include "screens/hud/popup_cool_down_fight_manager.hpp"

#include "screens/hud/countdown.hpp"

namespace game {

TokenWait<> PopupCoolDownFightManager::StartCoolDownFight() {
    viewAnim->Open();
    const TokenWait<> token;
    StartRoutine(CoolDownFight(token));
    return token;
}

Routine PopupCoolDownFightManager::CoolDownFight(TokenWait<> token) {
    co_await CountDownToFight(textCoolDownFight);
    viewAnim->Close();
    // Set once closing has been asked for.
    token.SetFinished();
}

}  // namespace game
