#pragma once

namespace game {

/// Against the computer, P2Win is the player's defeat.
enum class WinLoseStatus { None, P1Win, P2Win };

/// What came of one battle.
struct BattleStatus {
    WinLoseStatus winLoseStatus = WinLoseStatus::None;
    int coinCollected = 0;  ///< The sum of the values of the coins picked up.
    int coinCollectCount = 0;
    int coinWin = 20;
    int coinLose = 1;
    int battleTime = 0;  ///< Seconds of real time until the first death.

    int TotalCoin() const { return coinCollected + (winLoseStatus == WinLoseStatus::P1Win ? coinWin : coinLose); }
};

}  // namespace game
