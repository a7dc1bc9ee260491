/*
 * Keeps a few stored counters, each raised by loading its record, adding one and saving it.
 */
#include "data/profile/counters.hpp"

#include "data/store/document.hpp"

namespace game {

GAME_RECORD_FIELDS(OpenGameDM, numberOfTimeOpenGame, numberOfDayOpenGame)
GAME_RECORD_FIELDS(RateGameDM, openCount)

OpenGameDM OpenGameDI::Load() {
    return Document::Load<OpenGameDM>();
}

void OpenGameDI::IncreaseNumberOfTimeOpenGame() {
    Document::Change<OpenGameDM>([](OpenGameDM& record) { ++record.numberOfTimeOpenGame; });
}

// Adds one on each call without looking at the date, so the caller must make sure that it is a new
// day.
void OpenGameDI::IncreaseNumberOfDayOpenGame() {
    Document::Change<OpenGameDM>([](OpenGameDM& record) { ++record.numberOfDayOpenGame; });
}

void RateGameDI::IncreaseOpenCount() {
    Document::Change<RateGameDM>([](RateGameDM& record) { ++record.openCount; });
}

int RateGameDI::GetOpenCount() {
    return Document::Load<RateGameDM>().openCount;
}

}  // namespace game
