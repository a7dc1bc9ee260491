#include "data/profile/counters.hpp"

#include "data/store/document.hpp"

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OpenGameDM, numberOfTimeOpenGame, numberOfDayOpenGame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RateGameDM, openCount)

OpenGameDM OpenGameDI::Load() {
    return Document::Load<OpenGameDM>();
}

void OpenGameDI::IncreaseNumberOfTimeOpenGame() {
    Document::Change<OpenGameDM>([](OpenGameDM& record) { ++record.numberOfTimeOpenGame; });
}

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
