/*
 * Turns the game's moments into named analytics events with their parameters. Money, battle,
 * advert and button events pass through a LogEvent overload, while load times go by way of
 * LogLoadTime; both paths meet in Send, which refreshes the user properties if asked and then
 * calls the manager. Battle reports have their empty ids filled before the table is built. Nothing
 * is stored here between calls.
 */
#include "tracking/analytics_log_event_library.hpp"

#include <fmt/format.h>

#include "data/store/stored_amount.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "tracking/analytics_set_user_property.hpp"

namespace game {
namespace {

// Takes whatever arguments follow the flag and passes them on unchanged, so the one function
// serves a bare name, a name with one parameter and a name with a table. The manager's own
// overloads decide which form is meant.
void Send(bool setAllUserProperty, const auto&... event) {
    // Comes before the event, so that the properties handed over describe the player as of this
    // event and not as of the one before.
    if (setAllUserProperty) AnalyticsSetUserProperty::SetAll();
    AnalyticsManager::LogEvent(event...);
}

// LoadGameDone(2.5) writes "LoadGameDone: 2.5" to the log and sends load_game_done with load_time
// 2.5. The label is for the log alone; the name is what the analytics receive.
void LogLoadTime(const char* label, const char* name, float seconds, bool setAllUserProperty = true) {
    Log::Info(fmt::format("{}: {}", label, seconds));
    Send(setAllUserProperty, name, "load_time", seconds);
}

}  // namespace

void AnalyticsLogEventLibrary::LogEvent(const std::string& name, bool setAllUserProperty) {
    Send(setAllUserProperty, name);
}

void AnalyticsLogEventLibrary::LogEvent(const std::string& name, const std::string& parameterName,
                                        const BoxedValue& parameterValue, bool setAllUserProperty) {
    Send(setAllUserProperty, name, parameterName, parameterValue);
}

void AnalyticsLogEventLibrary::LogEvent(const std::string& name, const BoxedTable& dictParameter,
                                        bool setAllUserProperty) {
    Send(setAllUserProperty, name, dictParameter);
}

void AnalyticsLogEventLibrary::LogMoney(const char* name, float amount, const Text& where, const Text& reason) {
    // Keeps an absent text apart from an empty one: the first becomes a BoxedValue with nothing in
    // it, the second a boxed empty string. The choice between them is left to the code that
    // receives the table.
    const auto box = [](const Text& text) { return text ? BoxedValue(*text) : BoxedValue(); };
    LogEvent(name, BoxedTable{{"where", box(where)}, {"reason", box(reason)}, {"amount", Truncate(amount)}});
}

void AnalyticsLogEventLibrary::StartOnePlayer(StartOnePlayerParameter parameter) {
    // Must precede the table, which takes the ids as they are at that point. It changes only this
    // function's copy, since the parameter comes by value, so the caller's empty ids stay empty.
    parameter.CheckAndFix();
    Log::Info("<color=red>Start One Player</color>");
    LogEvent("start_one_player", BoxedTable{{"map_id_sop", parameter.mapId},
                                            {"color_id_p1_sop", parameter.colorIdP1},
                                            {"skin_id_p1_sop", parameter.skinIdP1},
                                            {"weapon_id_p1_sop", parameter.weaponIdP1}});
}

void AnalyticsLogEventLibrary::EndOnePlayer(EndOnePlayerParameter parameter) {
    parameter.CheckAndFix();
    // Most keys end in a suffix that belongs to this event, but the coin and time keys have none.
    // The winner's id isn't among those that CheckAndFix fills, so an empty one goes out empty.
    LogEvent("end_one_player", BoxedTable{{"map_id_eop", parameter.mapId},
                                          {"weapon_id_p1_eop", parameter.weaponIdP1},
                                          {"weapon_id_cpu_eop", parameter.weaponIdCpu},
                                          {"level_cpu_eop", parameter.levelCpu},
                                          {"winner_id_eop", parameter.winnerId},
                                          {"winner_remaining_hp_eop", parameter.winnerRemainingHp},
                                          {"coin_collected", parameter.coinCollected},
                                          {"coin_collect_count", parameter.coinCollectCount},
                                          {"battle_time", parameter.battleTime}});
}

void AnalyticsLogEventLibrary::StartTwoPlayer(StartTwoPlayerParameter parameter) {
    parameter.CheckAndFix();
    LogEvent("start_two_player", BoxedTable{{"map_id_stp", parameter.mapId},
                                            {"color_id_p1_stp", parameter.colorIdP1},
                                            {"skin_id_p1_stp", parameter.skinIdP1},
                                            {"weapon_id_p1_stp", parameter.weaponIdP1},
                                            {"color_id_p2_stp", parameter.colorIdP2},
                                            {"skin_id_p2_stp", parameter.skinIdP2},
                                            {"weapon_id_p2_stp", parameter.weaponIdP2}});
}

void AnalyticsLogEventLibrary::EndTwoPlayer(EndTwoPlayerParameter parameter) {
    parameter.CheckAndFix();
    // Carries no colours or skins, unlike the matching start event, and none of the coin or time
    // values of the one-player end.
    LogEvent("end_two_player", BoxedTable{{"map_id_etp", parameter.mapId},
                                          {"weapon_id_p1_etp", parameter.weaponIdP1},
                                          {"weapon_id_p2_etp", parameter.weaponIdP2},
                                          {"winner_id_etp", parameter.winnerId},
                                          {"winner_remaining_hp_etp", parameter.winnerRemainingHp}});
}

void AnalyticsLogEventLibrary::LoadGameDone(float seconds) {
    LogLoadTime("LoadGameDone", "load_game_done", seconds);
}

void AnalyticsLogEventLibrary::LoadSplashToHomeDone(float seconds) {
    LogLoadTime("LoadSplashToHomeDone", "load_splash_to_home_done", seconds);
}

void AnalyticsLogEventLibrary::LoadSplashToBattleDone(float seconds) {
    LogLoadTime("LoadSplashToBattleDone", "load_splash_to_battle_done", seconds);
}

void AnalyticsLogEventLibrary::LoadFirebaseDone(float seconds) {
    // The false skips SetAll, so this event reads neither the wallet nor the action history and
    // can be sent before they are ready.
    LogLoadTime("LoadFirebaseDone", "load_firebase_done", seconds, false);
}

void AnalyticsLogEventLibrary::RewardAdsClick(const std::string& where, const std::string& whichButton) {
    LogEvent("ad_rv_click", BoxedTable{{"rv_click_location", where}, {"rv_click_button_name", whichButton}});
}

void AnalyticsLogEventLibrary::RewardAdsGot(const std::string& where, const std::string& whichButton) {
    // Place and button have keys of their own here, rv_success_location against the click's
    // rv_click_location, so comparing clicks with successes means matching two different keys.
    LogEvent("ad_rv_success", BoxedTable{{"rv_success_location", where}, {"rv_success_button_name", whichButton}});
}

void AnalyticsLogEventLibrary::RewardedAdsPending() {
    Log::Info("Rewarded ads pending");
    // The flag is left at its default, so even this bare event runs SetAll first.
    LogEvent("rewarded_ads_pending");
}

void AnalyticsLogEventLibrary::InterAdsPending() {
    Log::Info("Inter ads pending");
    LogEvent("inter_ads_pending");
}

}  // namespace game
