/*
 * Keeps a single stored record: the seconds counted and the day they belong to. Adding seconds
 * leaves the day as it is, while a reset replaces both together.
 */
#include "data/history/time_online_di.hpp"

#include "data/store/document.hpp"

namespace game {

GAME_RECORD_FIELDS(TimeOnlineDM, timeOnlineInDay, dayOfRecord)

namespace TimeOnlineDI {

constexpr auto kDayFormat = StringFormat::DateTimeFormat::OnlyDate;

TimeOnlineDM Load() {
    return Document::Load<TimeOnlineDM>();
}

void Save(const TimeOnlineDM& record) {
    Document::Save(record);
}

int GetSecondsOnline() {
    return Load().timeOnlineInDay;
}

void PlusTimeOnline(int seconds) {
    Document::Change<TimeOnlineDM>([seconds](TimeOnlineDM& record) { record.timeOnlineInDay += seconds; });
}

void ResetTimeOnline() {
    Save({0, StringFormat::DateTimeToString(engine::Time::LocalNow(), kDayFormat)});
}

DateTime GetDayOfRecord() {
    try {
        return StringFormat::StringToDateTime(Load().dayOfRecord, kDayFormat);
    } catch (const std::invalid_argument&) {
        // This is 1 January 1970, so a caller that checks for today sees an old day and can begin
        // a new count.
        return {};
    }
}

}  // namespace TimeOnlineDI
}  // namespace game
