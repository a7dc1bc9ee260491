/*
 * Plays the ads service for tests, with interstitials and rewarded ads always ready and banners
 * never. Both full-screen kinds go through Show, which notes the request in `shown` and keeps the
 * new token in `last`, where a test can reach the most recent ad.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace game {

/// Full-screen ads that stay up until the test ends them.
struct HeldAds final : AdsService {
    Texts shown;
    AdsToken last;

    AdsToken Show(const std::string& kind, const AdsParameters& parameters) {
        // An interstitial whose `where` is `shop` is noted as `interstitial: shop`.
        shown.push_back(kind + ": " + parameters->at("where"));
        return last = AdsToken();
    }

    bool IsInterstitialReady() override { return true; }
    bool IsRewardedReady() override { return true; }
    bool IsBannerReady() override { return false; }
    void LoadInterstitial() override {}
    void LoadRewarded() override {}
    void LoadBanner() override {}
    AdsToken ShowInterstitial(AdsParameters parameters) override { return Show("interstitial", parameters); }
    AdsToken ShowRewarded(AdsParameters parameters) override { return Show("rewarded", parameters); }
    AdsToken ShowBanner(BannerPosition, BannerSize, AdsParameters) override { return {}; }
    void HideBanner() override {}
};

}  // namespace game
