#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/util/dates.hpp"

namespace game {

/// One action's id, or several whose values are to be added up.
struct ActionIds {
    ActionIds(const char* id) : ids{id} {}
    ActionIds(std::string id) : ids{std::move(id)} {}
    ActionIds(std::vector<std::string> list) : ids(std::move(list)) {}
    ActionIds(std::initializer_list<std::string> list) : ids(list) {}

    std::vector<std::string> ids;
};

struct UserAction {
    std::string id;
    float value = 0;
};

/// A value for each action, in the order they first came.
struct UserActionCollection {
    std::vector<UserAction> actionHistory;

    float GetValue(const ActionIds& actions) const;
    void PlusValue(const std::string& actionID, float value) { ValueOf(actionID) += value; }
    void SetValue(const std::string& actionID, float value) { ValueOf(actionID) = value; }

private:
    float& ValueOf(const std::string& actionID);
};

struct UserActionDayCollection {
    std::int64_t ticks = 0;  ///< The day's midnight, in units of 100 ns since 1 January of the year 1.
    UserActionCollection collection;
};

/// How much of each action the player has done, in all and on the latest day.
struct UserActionHistoryDM {
    static constexpr const char* kPath = "UserActionHistiory";
    static constexpr std::size_t maxDayCollection = 1;

    UserActionCollection totalCollection;
    std::vector<UserActionDayCollection> daysCollection;

    void PlusValue(const std::string& actionID, float value, DateTime date);
    /// The total follows the day's value.
    void SetValue(const std::string& actionID, float value, DateTime date);

    float GetValue(const ActionIds& actions, DateTime date) const { return GetValue(actions, date, date); }
    /// Both days included.
    float GetValue(const ActionIds& actions, DateTime fromDate, DateTime toDate) const;
    float GetTotalValue(const ActionIds& actions) const { return totalCollection.GetValue(actions); }

    /// Null if there is none.
    UserActionDayCollection* GetDayCollectionByTicks(std::int64_t ticks);
    UserActionDayCollection* GetDayCollectionMin();
    /// Drops the oldest days to make room.
    UserActionDayCollection& AddDayCollection(UserActionDayCollection day);

private:
    UserActionCollection& CollectionOf(DateTime date);
};

}  // namespace game
