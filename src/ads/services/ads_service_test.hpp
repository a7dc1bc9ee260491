/*
 * Implements the ad facade with scene objects instead of a network, so that callers can be tried
 * against each result. Interstitials and rewarded ads use the same canvas, title and buttons and
 * differ only in the title text. The public references have to be assigned before OnCreate, which
 * attaches the button handlers.
 */
#pragma once

#include "ads/facade/ads_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A mock ad with a button for each result, for trying the facade without any network.
class AdsServiceTest final : public AdsService {
public:
    // IsReady checks the range from Off to OnlyOnEditor, so a new mode has to lie between them or
    // that check must change.
    enum class TestMode { Off, On, OnlyOnEditor };

    TestMode testMode = TestMode::Off;
    Ref<SceneObject> canvasAds, contentAds, banner;
    Ref<engine::Button> buttonSkip, buttonFinish, buttonFail;
    Ref<engine::Label> textTitleAds;
    float delayShowAds = 0.5f;  ///< Real seconds.
    float delayShowBanner = 5;  ///< Real seconds.

    bool IsInterstitialReady() override { return IsReady(); }
    void LoadInterstitial() override {}
    AdsToken ShowInterstitial(AdsParameters) override {
        // The show does not look at testMode; only the readiness calls do.
        return Begin(m_twShowAds, ShowMockAd("Đây là interstitial ads test"));
    }
    bool IsRewardedReady() override { return IsReady(); }
    void LoadRewarded() override {}
    AdsToken ShowRewarded(AdsParameters) override { return Begin(m_twShowAds, ShowMockAd("Đây là reward ads test")); }
    bool IsBannerReady() override { return IsReady(); }
    void LoadBanner() override {}
    AdsToken ShowBanner(BannerPosition, BannerSize, AdsParameters) override {
        // Uses a slot of its own, so a banner can be pending while a mock ad is open.
        return Begin(m_twShowBanner, ShowMockBanner());
    }
    void HideBanner() override { banner->SetActive(false); }

    void ButtonSkip_OnClick() { EndMockAd(ShowAdsResult::Skipped); }
    void ButtonFinish_OnClick() { EndMockAd(ShowAdsResult::Finished); }
    void ButtonFail_OnClick() { EndMockAd(ShowAdsResult::Failed); }

private:
    void OnCreate() override;
    bool IsReady() const;
    AdsToken Begin(std::optional<AdsToken>& held, Routine sequence);
    Routine ShowMockAd(std::string title);
    Routine ShowMockBanner();
    void EndMockAd(ShowAdsResult result);

    // m_twShowAds serves both full-screen types: a rewarded show during an interstitial gets
    // Pending.
    std::optional<AdsToken> m_twShowAds, m_twShowBanner;
};

}  // namespace game
