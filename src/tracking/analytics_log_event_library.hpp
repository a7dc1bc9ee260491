/*
 * Offers one static function for each kind of event, so that callers needn't spell event names or
 * parameter keys themselves. The simple ones pass a fixed name to LogEvent, and the four money
 * ones pass theirs to LogMoney. Battle events take a struct, and load times take seconds. The
 * class holds no data, so there is nothing to create or set up before a call.
 */
#pragma once

#include <optional>
#include <string>

#include "services/boxed_value.hpp"
#include "tracking/battle_parameters.hpp"

namespace game {

/// Every event that the game reports. All but LoadFirebaseDone send the changed user properties first, and so need
/// the player logged in.
class AnalyticsLogEventLibrary {
public:
    /// An event with an absent text is refused.
    using Text = std::optional<std::string>;

    // A parameter needs both its name and its value. A string literal given alone as the second
    // argument would convert to bool and choose this overload, setting the flag instead of adding
    // a parameter.
    static void LogEvent(const std::string& name, bool setAllUserProperty = true);
    static void LogEvent(const std::string& name, const std::string& parameterName, const BoxedValue& parameterValue,
                         bool setAllUserProperty = true);
    static void LogEvent(const std::string& name, const BoxedTable& dictParameter, bool setAllUserProperty = true);

    // The event's name tells the direction, and the amount isn't negated for a minus. The money
    // listener takes these four functions as pointers of one type, derived from PlusCoin, so they
    // must keep the same signature, and an overload of PlusCoin would break that derivation.
    static void PlusCoin(float amount, const Text& where, const Text& reason) {
        LogMoney("plus_coin", amount, where, reason);
    }
    static void MinusCoin(float amount, const Text& where, const Text& reason) {
        LogMoney("minus_coin", amount, where, reason);
    }
    static void PlusGem(float amount, const Text& where, const Text& reason) {
        LogMoney("plus_gem", amount, where, reason);
    }
    static void MinusGem(float amount, const Text& where, const Text& reason) {
        LogMoney("minus_gem", amount, where, reason);
    }

    // The battle structs come by value because the function fills in their empty ids before
    // sending.
    static void StartOnePlayer(StartOnePlayerParameter parameter);
    static void EndOnePlayer(EndOnePlayerParameter parameter);
    static void StartTwoPlayer(StartTwoPlayerParameter parameter);
    static void EndTwoPlayer(EndTwoPlayerParameter parameter);

    static void LoadGameDone(float seconds);
    static void LoadSplashToHomeDone(float seconds);
    static void LoadSplashToBattleDone(float seconds);
    static void LoadFirebaseDone(float seconds);

    static void RewardAdsClick(const std::string& where, const std::string& whichButton);
    static void RewardAdsGot(const std::string& where, const std::string& whichButton);
    static void RewardedAdsPending();
    static void InterAdsPending();
    // Event names don't follow one pattern: a failed show is "fail" for rewarded adverts but
    // "failed" for interstitials. Keep each string exactly, as a changed one would be counted as a
    // different event.
    static void RewardAdsShowSuccess() { LogEvent("ad_rv_show_success"); }
    static void RewardAdsShowFailed() { LogEvent("ad_rv_show_fail"); }
    static void RewardAdsSkipped() { LogEvent("ad_rv_skip"); }
    static void InterstitialShow() { LogEvent("ad_interstitial_show"); }
    static void InterstitialShowSuccess() { LogEvent("ad_interstitial_show_success"); }
    static void InterstitialShowFailed() { LogEvent("ad_interstitial_show_failed"); }
    static void BannerAdsShow() { LogEvent("ad_banner_show"); }

    static void ButtonClickOnePlayer() { LogEvent("button_click_one_player"); }
    static void ButtonClickTwoPlayer() { LogEvent("button_click_two_player"); }
    static void ButtonClickSurvival() { LogEvent("button_click_survival"); }
    static void PopupShowSetupCharacterOnePlayer() { LogEvent("popup_show_setup_character_one_player"); }
    static void PopupCloseSetupCharacterOnePlayer() { LogEvent("popup_close_setup_character_one_player"); }
    static void PopupShowSetupCharacterTwoPlayer() { LogEvent("popup_show_setup_character_two_player"); }
    static void PopupCloseSetupCharacterTwoPlayer() { LogEvent("popup_close_setup_character_two_player"); }
    static void PopupShowPause() { LogEvent("popup_show_pause"); }
    static void QuitBattleToHome() { LogEvent("quit_battle_to_home"); }

private:
    // The name may be a temporary pointer, since LogEvent receives it as a std::string.
    static void LogMoney(const char* name, float amount, const Text& where, const Text& reason);
};

}  // namespace game
