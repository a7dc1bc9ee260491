/*
 * Supplies the two-player result to the shared timeline. Both logos are prepared and coloured
 * alike, and ShowResult then grows only the winner's, so the other stays at scale zero.
 */
#include "screens/end/popup_two_player_end_manager.hpp"

#include "data/config/game_config_library.hpp"
#include "screens/player_color.hpp"

namespace game {

void PopupTwoPlayerEndManager::PrepareResult() {
    for (const auto& logo : {logoPlayer1Win, logoPlayer2Win}) {
        Shrink(logo->GetObject());
        logo->GetObject().SetActive(true);
    }
    SetColorForLogoWin();
}

Routine PopupTwoPlayerEndManager::ShowResult() {
    co_await Celebrate((HasPlayer1Won() ? logoPlayer1Win : logoPlayer2Win)->GetObject());
    co_await engine::Seconds(0.75f);
}

bool PopupTwoPlayerEndManager::ShowsCoins() const {
    // The two-player setting counts only on top of the general one: alone it brings no coins.
    return GameConfigLibrary::Get().enableCoin && GameConfigLibrary::Get().enableCoinInTwoPlayer;
}

void PopupTwoPlayerEndManager::SetColorForLogoWin() const {
    // Returns before the colours are touched, so the logos keep those they had.
    if (m_battleStatus.winLoseStatus == WinLoseStatus::None)
        return Log::Error("Chưa code loại win lose status này: None");
    // Player 1 has the colour at index 0 and player 2 the one at index 1.
    logoPlayer1Win->color = logoPlayer2Win->color = PlayerColor(HasPlayer1Won() ? 0 : 1);
}

}  // namespace game
