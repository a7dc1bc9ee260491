#pragma once

#include <map>

#include "sdk/partners.hpp"
#include "services/boxed_value.hpp"

namespace game {

/// The partner log's event names, and the tokens of those that also go to attribution.
namespace JQGameLogCode {

inline constexpr const char* ad_button_click = "ad_reward_click";
inline constexpr const char* ad_reward_fail = "ad_reward_failed";
inline constexpr const char* ad_got_reward = "ad_got_reward";
inline constexpr const char* ad_reward_skip = "ad_reward_skip";
inline constexpr const char* ad_interstitial_show = "inter_show";
inline constexpr const char* ad_interstitial_fail = "inter_fail";
inline constexpr const char* ad_interstitial_success = "inter_success";
inline constexpr const char* retry_ad = "retry_ad";
inline constexpr const char* show_ad_network = "show_ad_network";
inline constexpr const char* log_time = "lt";
inline constexpr const char* asset_change = "asset_change";

inline const std::map<std::string, std::string> AdjustEventToken;
inline const std::vector<std::string> enableAdjustEvent;

std::string GetAdjustToken(const std::string& eventName);

}  // namespace JQGameLogCode

/// The mediation's event log. Each event is sent from a thread of its own, with the latest names as "last_event".
namespace JQGameLog {

/// Throws if the data has a "button_name" of its own.
void LogAdEvent(const std::string& eventName, const std::string& buttonName, const BoxedTable& customData = {});
void LogAdRetry(int time);
void ShowAdNetwork(const std::string& network);
void LogEvent(const std::string& eventName, const BoxedTable& customData);
void LogUserProperty(const std::string& key, const std::string& value);
void LogRawEvent(const std::string& event_name, const BoxedTable& data);
void BaseLog(const std::string& eventName, const BoxedTable& data, bool sendToAdjust);
/// Throws if a value is absent.
void FirebaseLogEvent(const std::string& name, const BoxedTable& data);
/// The first entry of a key wins.
BoxedTable CloneData(const BoxedTable& eventData);
void LogFacebook(const std::string& eventName, const BoxedTable& data);

}  // namespace JQGameLog

/// Attribution.
namespace MyAdjust {

void StartAdjust();
void LogEvent(const std::string& eventName, const BoxedTable& eventData);
void AttributionChangedCallback(const sdk::Adjust::Attribution& attribution);

}  // namespace MyAdjust
}  // namespace game
