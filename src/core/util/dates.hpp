#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/time/time.hpp"

namespace game {

using engine::DateTime;

/// Dates as they are stored.
namespace StringFormat {

enum class DateTimeFormat {
    OnlyDate,     ///< dd-MM-yyyy
    OnlyTime,     ///< HH:mm:ss, read as that time today.
    DateAndTime,  ///< dd-MM-yyyy HH:mm:ss
};

std::string DateTimeToString(DateTime date, DateTimeFormat format);
/// Throws std::invalid_argument unless the text has exactly that form.
DateTime StringToDateTime(std::string_view text, DateTimeFormat format);

}  // namespace StringFormat

namespace DateTimeExtension {

/// On the local calendar.
bool IsToday(DateTime date);
bool IsToday(std::string_view text);

/// By the rules of the user's locale. Days before a year's first week belong to the last week of the year before.
int GetWeekOfYear(DateTime date);
DateTime GetStartOfWeek(DateTime date, std::chrono::weekday startOfWeek);

}  // namespace DateTimeExtension
}  // namespace game
