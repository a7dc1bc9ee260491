#pragma once

#include <string>

#include "core/util/dates.hpp"

namespace game {

struct TimeOnlineDM {
    static constexpr const char* kPath = "Time Online";

    int timeOnlineInDay = 0;  ///< Seconds.
    std::string dayOfRecord = "01-01-2000";
};

/// How long the game has run on the stored day.
namespace TimeOnlineDI {

TimeOnlineDM Load();
void Save(const TimeOnlineDM& record);

int GetSecondsOnline();
void PlusTimeOnline(int seconds);
/// Begins today's count.
void ResetTimeOnline();
/// A day long past if the stored one can't be read.
DateTime GetDayOfRecord();

}  // namespace TimeOnlineDI
}  // namespace game
