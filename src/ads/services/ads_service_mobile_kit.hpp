/*
 * Splits the work in two: the base class handles tokens, events and kit calls, and each subclass
 * only names the network for each ad type. The getters must keep returning the same network,
 * because OnStart binds the event filters to their values once, while each show asks again.
 */
#pragma once

#include "ads/facade/ads_service.hpp"
#include "sdk/ads/ads_kit.hpp"

namespace game {

/// Shows ads through the ads kit, with one fixed network for each type.
class AdsServiceMobileKit : public AdsService {
public:
    using AdNetwork = sdk::adskit::AdNetwork;

    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    AdsToken ShowInterstitial(AdsParameters) override;
    bool IsRewardedReady() override;
    void LoadRewarded() override;
    AdsToken ShowRewarded(AdsParameters) override;
    // Banners are not checked or loaded beforehand; ShowBanner passes the request straight to the
    // kit.
    bool IsBannerReady() override { return true; }
    void LoadBanner() override {}
    AdsToken ShowBanner(BannerPosition position, BannerSize size, AdsParameters) override;
    void HideBanner() override;

    virtual AdNetwork interstitialAdNetwork() const = 0;
    virtual AdNetwork rewardedAdNetwork() const = 0;
    virtual AdNetwork bannerAdNetwork() const = 0;

private:
    void OnStart() override;

    // One slot for each full-screen type, filled only while its show runs, so an interstitial and
    // a rewarded ad do not block each other.
    std::optional<AdsToken> m_twShowInterstitialAd, m_twShowRewardedAd;
};

// Full-screen ads come from AdMob, banners from UnityAds.
class AdmobAdsService final : public AdsServiceMobileKit {
public:
    AdNetwork interstitialAdNetwork() const override { return AdNetwork::AdMob; }
    AdNetwork rewardedAdNetwork() const override { return AdNetwork::AdMob; }
    AdNetwork bannerAdNetwork() const override { return AdNetwork::UnityAds; }
};

class UnityAdsService final : public AdsServiceMobileKit {
public:
    AdNetwork interstitialAdNetwork() const override { return AdNetwork::UnityAds; }
    AdNetwork rewardedAdNetwork() const override { return AdNetwork::UnityAds; }
    AdNetwork bannerAdNetwork() const override { return AdNetwork::UnityAds; }
};

}  // namespace game
