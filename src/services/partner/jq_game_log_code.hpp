#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

/// The partner log's event names, and the tokens of those that also go to attribution.
namespace game::JQGameLogCode {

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

/// Empty for an event that stays away from attribution.
inline std::string GetAdjustToken(const std::string& eventName) {
    const bool enabled = std::ranges::count(enableAdjustEvent, eventName) > 0;
    return enabled && AdjustEventToken.contains(eventName) ? AdjustEventToken.at(eventName) : "";
}

}  // namespace game::JQGameLogCode
