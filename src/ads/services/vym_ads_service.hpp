#pragma once

#include "ads/facade/ads_service.hpp"

namespace game {

/// The bridge to the mediation. That reloads by itself, so a load right after a ready query is dropped.
class VymAdsService final : public AdsService {
public:
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    AdsToken ShowInterstitial(AdsParameters parameters) override;
    bool IsRewardedReady() override;
    void LoadRewarded() override;
    AdsToken ShowRewarded(AdsParameters parameters) override;
    bool IsBannerReady() override { return true; }
    void LoadBanner() override {}
    AdsToken ShowBanner(BannerPosition, BannerSize, AdsParameters) override;
    void HideBanner() override;

private:
    double m_lastTimeCallIsInterstitialAdReady = -999;
    double m_lastTimeCallIsRewardedAdReady = -999;
};

}  // namespace game
