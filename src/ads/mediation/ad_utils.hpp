#pragma once

#include "ads/mediation/my_ads_manager.hpp"
#include "core/async/token_wait.hpp"
#include "services/boxed_value.hpp"

namespace game {

/// The mediation's entry points, with retries and analytics. Each show request ends in exactly one result.
class AdUtils final : public PersistentManager<AdUtils> {
public:
    static constexpr const char* kObjectName = "AdUtils";

    Event<> m_OnStartReloadInterstitial, m_OnStartReloadRewarded;

    static bool CanShowRewardedVideo() { return MyAdsManager::getInstance().CanShowRewardVideo(); }
    static void ReloadRewardedVideo(AdListener onAdLoaded);
    /// The result is whether the reward was earned.
    static void ShowRewardedVideo(const std::string& buttonName, const AdListener& result,
                                  const BoxedTable& customLogData = {});
    static TokenWait<bool> ShowrRewardedVideoAsync(const std::string& buttonName, const BoxedTable& customLogData = {});

    static bool CanShowInterstitial() { return MyAdsManager::getInstance().CanShowInterstitial(); }
    static void ReloadInterstitial(AdListener onAdLoaded);
    /// The result is whether an ad was shown.
    static void ShowInterstitial(const std::string& place, AdListener result);
    static Routine TryShowInterstitial(std::string place, AdListener onFinish);
    /// One attempt.
    static TokenWait<bool> ShowInterstitialAsync(const std::string& place);

    static void ShowBanner(const AdListener& result) { Tell(result, MyAdsManager::getInstance().ShowBanner()); }
    static void HideBanner() { MyAdsManager::getInstance().HideBanner(); }
};

}  // namespace game
