/*
 * Turns each request into a load of the stored record, plus an edit and a save when something
 * changes. Reads ask a freshly loaded record; changes go through Document::Change and then post
 * the changed event. The Today variants take the day from local time and hand over to the dated
 * ones.
 */
#include "data/history/user_action_history_di.hpp"

#include "data/store/document.hpp"

namespace game {

GAME_RECORD_FIELDS(UserAction, id, value)
GAME_RECORD_FIELDS(UserActionCollection, actionHistory)
GAME_RECORD_FIELDS(UserActionDayCollection, ticks, collection)
GAME_RECORD_FIELDS(UserActionHistoryDM, totalCollection, daysCollection)

namespace UserActionHistoryDI {

UserActionHistoryDM Load() {
    return Document::Load<UserActionHistoryDM>();
}

// Posts nothing, unlike the changes below.
void Save(const UserActionHistoryDM& record) {
    Document::Save(record);
}

void PlusValue(const std::string& actionID, float value, DateTime date) {
    Document::Change<UserActionHistoryDM>([&](auto& history) { history.PlusValue(actionID, value, date); });
    // Comes after the save, so a listener that reads the history back gets the new value.
    PostOnChanged();
}

void SetValue(const std::string& actionID, float value, DateTime date) {
    Document::Change<UserActionHistoryDM>([&](auto& history) { history.SetValue(actionID, value, date); });
    PostOnChanged();
}

void PlusValueToday(const std::string& actionID, float value) {
    PlusValue(actionID, value, Time::LocalNow());
}

void SetValueToday(const std::string& actionID, float value) {
    SetValue(actionID, value, Time::LocalNow());
}

// Gives 0 for a day that the record doesn't hold.
float GetValue(const ActionIds& actions, DateTime date) {
    return Load().GetValue(actions, date);
}

float GetValue(const ActionIds& actions, DateTime fromDate, DateTime toDate) {
    return Load().GetValue(actions, fromDate, toDate);
}

float GetValueToday(const ActionIds& actions) {
    return GetValue(actions, Time::LocalNow());
}

float GetTotalValue(const ActionIds& actions) {
    return Load().GetTotalValue(actions);
}

}  // namespace UserActionHistoryDI
}  // namespace game
