/*
 * Declares default remote settings at start-up, reads them through typed getters, and uses three
 * of them to decide whether an interstitial may come now. ConditionShowAdsFromAdsConfig passes
 * that verdict on as a ShowAdsCondition. The getters ask RemoteConfigManager on each call, so
 * nothing is cached here.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "services/remote_config/remote_config_manager.hpp"

namespace game {

/// The remote rules for when an interstitial may come. The delays are real seconds.
namespace AdsConfigLibrary {

template <class T>
T GetValue(const std::string& key) {
    return RemoteConfigManager::GetValue<T>(key);
}

inline float interstitial_first_open_delay() {
    return GetValue<float>("interstitial_first_open_delay");
}
inline float interstitial_delay() {
    return GetValue<float>("interstitial_delay");
}
inline float interstitial_rv_delay() {
    return GetValue<float>("interstitial_rv_delay");
}
inline bool interstitial_resume_game() {
    return GetValue<int>("interstitial_resume_game") == 1;
}
inline bool interstitial_session_start() {
    return GetValue<int>("intersitial_session_start") == 1;
}

// Each key here has to match its getter's string exactly, or the getter no longer finds this
// default.
inline BoxedTable defaultConfig() {
    return {{"interstitial_first_open_delay", 0.0f},
            {"interstitial_delay", 15.0f},
            {"interstitial_rv_delay", 0.0f},
            {"interstitial_resume_game", 1},
            {"intersitial_session_start", 0}};
}

/// A start-up hook: declares the keys.
inline void AutoInitAdsConfigLibrary() {
    Log::Info("AdsConfigLibrary.AutoInit - Add default config to remote config");
    RemoteConfigManager::AddListDefaultConfig(defaultConfig());
}

// All three delays must have passed. With the default 15 s, an interstitial that ended at 100 s
// blocks the next until 115 s, when 115 - 100 >= 15 holds; the opening delay must be strictly
// exceeded.
inline bool CheckCacDieuKienInterstitialDelay() {
    const double now = Time::RealNow();
    const bool afterOpening = now > interstitial_first_open_delay();
    const bool afterInterstitial = now - AdsManager::lastTimeEndShowInterstitial() >= interstitial_delay();
    const bool afterRewarded = now - AdsManager::lastTimeEndShowRewarded() >= interstitial_rv_delay();
    return afterOpening && afterInterstitial && afterRewarded;
}

}  // namespace AdsConfigLibrary

/// Holds interstitials to those rules.
class ConditionShowAdsFromAdsConfig final : public ShowAdsCondition {
public:
    bool CanShowInterstitial() override { return AdsConfigLibrary::CheckCacDieuKienInterstitialDelay(); }
};

}  // namespace game
