/*
 * Fits an SDK without separate ad units to the interface that the mediation uses. The entries
 * passed in don't affect which ad is loaded or shown: units with different adIDs share one
 * interstitial and one rewarded ad, and one pending report of each kind.
 */
#pragma once

#include "ads/networks/ad_controller.hpp"
#include "core/persistent_manager.hpp"

namespace game {

/// The adapter of network 3. Its reloads don't report: the mediation's time-out answers them.
class AdLovinController final : public PersistentManager<AdLovinController>, public IAdController {
public:
    static constexpr const char* kObjectName = "AdLovin";

    /// Never set by the adapter itself.
    AdListener m_OnRewardedVideoLoaded, m_OnInterstitialLoaded;

    static void InitSDK();
    void onAppLovinEventReceived(const std::string& event);

    // Initialising a unit is just a first load with no listener, so the SDK must be reachable by
    // then.
    void InitRewardAds(const MyAdType& entry) override { ReloadRewardedVideo(entry, nullptr); }
    bool CanShowRewardedVideo(const MyAdType& entry) override;
    bool ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) override;
    bool ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) override;

    void InitInterstitial(const MyAdType& entry) override { ReloadInterstitial(entry, nullptr); }
    bool CanShowInterstitial(const MyAdType& entry) override;
    bool ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) override;
    bool ShowInterstitial(const MyAdType& entry, AdListener onFinish) override;

private:
    void OnBecameInstance() override;

    ShowReport m_onVideoFinish;
    ShowReport m_onInterstitialFinish;
    // Cleared when a rewarded show starts, set by the approval event, and sent as the outcome when
    // the ad is hidden.
    bool m_isReward = false;
};

}  // namespace game
