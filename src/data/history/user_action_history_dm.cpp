/*
 * Keeps two sets of sums: one for each stored day and one over all time. A change finds or makes
 * the day's collection and applies the same difference to the total. Days are matched by the ticks
 * of their midnight. A new day pushes out an old one, while the total keeps what that day added.
 */
#include "data/history/user_action_history_dm.hpp"

#include <algorithm>

namespace game {
namespace {

// Flooring to days drops the time: 2 January of the year 1 at 15:00 gives one day, 864,000,000,000
// ticks.
std::int64_t DayTicks(DateTime date) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return Ticks(floor<days>(date) - local_days(year(1) / January / 1)).count();
}

}  // namespace

float UserActionCollection::GetValue(const ActionIds& actions) const {
    float sum = 0;
    for (const UserAction& action : actionHistory) {
        // An id listed twice in actions still adds its value once.
        if (std::ranges::count(actions.ids, action.id) > 0) sum += action.value;
    }
    return sum;
}

// Appends a missing action with 0. The reference holds only until the next append.
float& UserActionCollection::ValueOf(const std::string& actionID) {
    const auto found = std::ranges::find(actionHistory, actionID, &UserAction::id);
    return (found != actionHistory.end() ? *found : actionHistory.emplace_back(UserAction{actionID})).value;
}

void UserActionHistoryDM::PlusValue(const std::string& actionID, float value, DateTime date) {
    CollectionOf(date).PlusValue(actionID, value);
    totalCollection.PlusValue(actionID, value);
}

void UserActionHistoryDM::SetValue(const std::string& actionID, float value, DateTime date) {
    UserActionCollection& day = CollectionOf(date);
    // Must come before the day is set, as it needs the old value. With a total of 10 and a day at
    // 3, setting 5 adds 2 and gives 12.
    totalCollection.PlusValue(actionID, value - day.GetValue(actionID));
    day.SetValue(actionID, value);
}

float UserActionHistoryDM::GetValue(const ActionIds& actions, DateTime fromDate, DateTime toDate) const {
    float sum = 0;
    for (const UserActionDayCollection& day : daysCollection) {
        if (day.ticks >= DayTicks(fromDate) && day.ticks <= DayTicks(toDate)) sum += day.collection.GetValue(actions);
    }
    return sum;
}

UserActionDayCollection* UserActionHistoryDM::GetDayCollectionByTicks(std::int64_t ticks) {
    const auto found = std::ranges::find(daysCollection, ticks, &UserActionDayCollection::ticks);
    return found == daysCollection.end() ? nullptr : &*found;
}

UserActionDayCollection* UserActionHistoryDM::GetDayCollectionMin() {
    const auto oldest = std::ranges::min_element(daysCollection, {}, &UserActionDayCollection::ticks);
    return oldest == daysCollection.end() ? nullptr : &*oldest;
}

UserActionDayCollection& UserActionHistoryDM::AddDayCollection(UserActionDayCollection day) {
    // maxDayCollection must be at least 1: at 0 the loop would empty the list and then find no
    // oldest day.
    while (daysCollection.size() >= maxDayCollection) {
        daysCollection.erase(daysCollection.begin() + (GetDayCollectionMin() - daysCollection.data()));
    }
    return daysCollection.emplace_back(std::move(day));
}

UserActionCollection& UserActionHistoryDM::CollectionOf(DateTime date) {
    UserActionDayCollection* day = GetDayCollectionByTicks(DayTicks(date));
    return (day ? *day : AddDayCollection({DayTicks(date)})).collection;
}

}  // namespace game
