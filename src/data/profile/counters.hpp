#pragma once

namespace game {

struct OpenGameDM {
    static constexpr const char* kPath = "Open Game";

    int numberOfTimeOpenGame = 0;
    int numberOfDayOpenGame = 0;
};

/// How often, and on how many days, the game has been opened.
namespace OpenGameDI {

OpenGameDM Load();
void IncreaseNumberOfTimeOpenGame();
void IncreaseNumberOfDayOpenGame();

}  // namespace OpenGameDI

struct RateGameDM {
    static constexpr const char* kPath = "Rate Game";

    int openCount = 0;
};

/// How often asking for a rating has been considered.
namespace RateGameDI {

void IncreaseOpenCount();
int GetOpenCount();

}  // namespace RateGameDI
}  // namespace game
