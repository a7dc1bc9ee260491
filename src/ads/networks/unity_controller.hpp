/*
 * Joins the controller interface to the SDK's listener interface in one object. Calls from the
 * game enter through the public methods, and the SDK's replies return through the private On
 * methods while the object is enabled. There is no banner interface here.
 */
#pragma once

#include "ads/networks/ad_controller.hpp"
#include "core/persistent_manager.hpp"
#include "sdk/ads/unity_ads.hpp"

namespace game {

/// The adapter of network 2, which loads by itself. An entry's adID is its placement.
class UnityController final : public PersistentManager<UnityController>,
                              public IAdController,
                              private sdk::unity::Listener {
public:
    static constexpr const char* kObjectName = "UnityAds";

    static void InitSDK();

    // Empty because no load has to be requested; the same holds for InitInterstitial.
    void InitRewardAds(const MyAdType&) override {}
    bool CanShowRewardedVideo(const MyAdType& entry) override;
    bool ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) override;
    bool ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) override;

    void InitInterstitial(const MyAdType&) override {}
    bool CanShowInterstitial(const MyAdType& entry) override;
    bool ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) override;
    bool ShowInterstitial(const MyAdType& entry, AdListener onFinish) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAdsReady(const std::string& placement) override;
    void OnAdsError(const std::string& message) override;
    void OnAdsStarted(const std::string& placement) override;
    void OnAdsFinished(const std::string& placement, sdk::unity::ShowResult result) override;

    // The common path of both show methods, which check readiness before they call it.
    void Show(const MyAdType& entry, AdListener onFinish, bool rewarded);
    void TellLoadListeners(bool loaded) const;

    // Shared by interstitials and rewarded ads, so it always goes with m_showingRewarded, which
    // tells OnAdsFinished how to judge a skip.
    ShowReport m_adCallback;
    bool m_showingRewarded = false;
    // Kept by the reload calls. Every ready or error call reaches both load listeners, whatever
    // its placement.
    AdListener m_onVideoLoaded;
    AdListener m_onInterstitialLoaded;
};

}  // namespace game
