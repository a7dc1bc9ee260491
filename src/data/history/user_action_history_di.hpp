/*
 * Offers the stored history as free functions, with an event that tells of its changes. PlusValue
 * adds to a day's value while SetValue replaces it, and both keep the all-time total in step. The
 * event carries no action id, so listeners must read again what they show.
 */
#pragma once

#include "core/events/module_event.hpp"
#include "data/history/user_action_history_dm.hpp"
#include "data/history/user_action_library.hpp"

namespace game {

enum class UserActionHistoryEvent { OnUserActionHistoryChanged };

/// The stored history of the player's actions. Every change is saved and announced at once.
namespace UserActionHistoryDI {

UserActionHistoryDM Load();
void Save(const UserActionHistoryDM& record);
// Deducing the type works only while Load has a single overload.
inline constexpr auto GetDataModel = Load;

void PlusValue(const std::string& actionID, float value, DateTime date);
void SetValue(const std::string& actionID, float value, DateTime date);
void PlusValueToday(const std::string& actionID, float value);
void SetValueToday(const std::string& actionID, float value);

float GetValue(const ActionIds& actions, DateTime date);
// Only days still held count, so a long range can give less than the total.
float GetValue(const ActionIds& actions, DateTime fromDate, DateTime toDate);
float GetValueToday(const ActionIds& actions);
float GetTotalValue(const ActionIds& actions);

using Changed = ModuleEvent<UserActionHistoryEvent::OnUserActionHistoryChanged>;
inline constexpr auto PostOnChanged = Changed::PostOnBoth;
inline constexpr auto RegisterOnChanged = Changed::Register;
inline constexpr auto RegisterPersistentOnChanged = Changed::RegisterPersistent;
inline constexpr auto RemoveOnChanged = Changed::Remove;
inline constexpr auto RemovePersistentOnChanged = Changed::RemovePersistent;

}  // namespace UserActionHistoryDI
}  // namespace game
