/*
 * Checks at the end of a scene transition whether to open the rating popup.
 */
#include "battle/rating/show_popup_rate_checker.hpp"

#include "battle/modes/one_player_game_mode_manager_v2.hpp"
#include "battle/modes/two_player_game_mode_manager_v2.hpp"
#include "data/profile/counters.hpp"
#include "screens/menu/popup_rate_manager.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {

void ShowPopupRateChecker::OnCreate() {
    SceneTransitioner::eventStatic().onTransitionEnd.Add(this, &ShowPopupRateChecker::OnTransitionEnd);
}

void ShowPopupRateChecker::OnTransitionEnd() const {
    constexpr int kWinsToAsk = 3;
    // The larger tally counts, not the sum: 2 and 2 stay below 3, while 3 and 0 are enough.
    const int wins =
        std::max(OnePlayerGameModeManagerV2::winsContinuously(), TwoPlayerGameModeManagerV2::winsContinuously());
    if (RateGameDI::GetOpenCount() > 0 || wins < kWinsToAsk) return;
    PopupRateManager::Open();
    // Counted on opening, whatever the player answers, which blocks later requests.
    RateGameDI::IncreaseOpenCount();
}

}  // namespace game
