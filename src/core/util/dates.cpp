/*
 * Converts date-times to and from fixed-width text and answers calendar questions about them. One
 * pattern string per format drives both directions: each letter selects a member of Fields, which
 * writing empties digit by digit from the right and reading fills from the left. Reading ends by
 * writing its result again and comparing, so the two directions must stay in step.
 */
#include "core/util/dates.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/storage.hpp"
#include "engine/platform/device.hpp"

namespace game {

using namespace std::chrono;

namespace StringFormat {
namespace {

std::string_view PatternOf(DateTimeFormat format) {
    switch (format) {
        case DateTimeFormat::OnlyDate:
            return "dd-MM-yyyy";
        case DateTimeFormat::OnlyTime:
            return "HH:mm:ss";
        case DateTimeFormat::DateAndTime:
            return "dd-MM-yyyy HH:mm:ss";
    }
    throw std::logic_error("Chưa code định dạng này");
}

struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The field that a letter of a pattern stands for, or null for a separator.
    int* For(char letter) {
        // The letters and the array below share one order. Case matters: M is the month and m the
        // minute.
        const std::size_t index = std::string_view("yMdHms").find(letter);
        return index == std::string_view::npos ? nullptr
                                               : std::array{&year, &month, &day, &hour, &minute, &second}[index];
    }
};

}  // namespace

std::string DateTimeToString(DateTime date, DateTimeFormat format) {
    const year_month_day calendar(floor<days>(date));
    const auto seconds = static_cast<int>((date - floor<days>(date)).count());
    Fields fields{static_cast<int>(calendar.year()),
                  static_cast<int>(static_cast<unsigned>(calendar.month())),
                  static_cast<int>(static_cast<unsigned>(calendar.day())),
                  seconds / 3600,
                  seconds / 60 % 60,
                  seconds % 60};
    std::string text(PatternOf(format));
    // Right to left, because each letter takes the field's last digit and then divides it away:
    // 2024 through yyyy yields 4, 2, 0, 2. Fields that run out give leading zeros.
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        if (int* field = fields.For(*letter)) {
            *letter = static_cast<char>('0' + *field % 10);
            *field /= 10;
        }
    }
    return text;
}

DateTime StringToDateTime(std::string_view text, DateTimeFormat format) {
    const std::string_view pattern = PatternOf(format);
    Fields fields;
    for (std::size_t index = 0; index < std::min(text.size(), pattern.size()); ++index) {
        int* field = fields.For(pattern[index]);
        // A non-digit leaves the field alone instead of failing here: "1x-03-2024" reads as day 1,
        // is written back as "01-03-2024" and so is rejected below.
        if (field && text[index] >= '0' && text[index] <= '9') *field = *field * 10 + (text[index] - '0');
    }
    // OnlyTime has no date letters, so year, month and day would still be 0. For the others, a day
    // past the month's end rolls over: 31-02-2024 becomes 02-03-2024, which the comparison then
    // catches.
    const local_days date = format == DateTimeFormat::OnlyTime
                                ? floor<days>(engine::Time::LocalNow())
                                : local_days(year(fields.year) / fields.month / fields.day);
    const DateTime result = date + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second);
    // Stray characters and impossible dates don't come back as the same text.
    if (DateTimeToString(result, format) != text) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form {}", text, pattern));
    }
    return result;
}

}  // namespace StringFormat

namespace DateTimeExtension {

bool IsToday(DateTime date) {
    return floor<days>(date) == floor<days>(engine::Time::LocalNow());
}

bool IsToday(std::string_view text) {
    return IsToday(StringFormat::StringToDateTime(text, StringFormat::DateTimeFormat::OnlyDate));
}

int GetWeekOfYear(DateTime date) {
    const auto& device = engine::State<engine::Device>();
    // Week 1 is the week that contains this day of January. With 4 and Monday, 2021 begins on 4
    // January, so 3 January 2021 counts from 30 December 2019: 370 days, 52 full weeks, week 53.
    const auto firstWeekOf = [&](year which) {
        return GetStartOfWeek(local_days(which / January / device.daysInFirstWeek), device.firstDayOfWeek);
    };
    const year thisYear = year_month_day(floor<days>(date)).year();
    const DateTime start = date >= firstWeekOf(thisYear) ? firstWeekOf(thisYear) : firstWeekOf(thisYear - years(1));
    return static_cast<int>(floor<weeks>(date - start).count()) + 1;
}

DateTime GetStartOfWeek(DateTime date, weekday startOfWeek) {
    const local_days midnight = floor<days>(date);
    // Subtracting weekdays wraps around and gives 0 to 6 days, so this never moves forward: a
    // Sunday with weeks from Monday goes back 6.
    return midnight - (weekday(midnight) - startOfWeek);
}

}  // namespace DateTimeExtension
}  // namespace game
