#pragma once

#include "ads/networks/ad_units.hpp"
#include "sdk/ads/admob.hpp"

namespace game {

/// A banner unit. Once loaded, it has the mediation choose the banner to show.
class MyAdmobBanner final : public AdUnit<sdk::admob::BannerView> {
public:
    using AdUnit::AdUnit;

    /// Makes the view without loading it.
    void Init();
    bool ReloadBanner(AdListener onAdLoaded);
    bool CanShow() const { return m_bannerState; }
    bool Show();
    bool Hide();
    void Destroy();

private:
    bool m_bannerState = false;
};

/// What the network's interstitial and rewarded units share.
template <class SdkAd>
class AdmobFullScreenUnit : public FullScreenUnit<SdkAd> {
public:
    using FullScreenUnit<SdkAd>::FullScreenUnit;

protected:
    bool IsLoaded() const { return this->m_ad && this->m_ad->IsLoaded(); }
    /// Keeps the listener. While an ad is loading, or is loaded and not forced out, it reports false instead.
    bool MayReload(AdListener onAdLoaded, bool force);
    /// The lines are those of a load that succeeds and of one that fails.
    void Load(const char* loadedLine, const char* failedLine);
};

class MyAdmobInterstitial final : public AdmobFullScreenUnit<sdk::admob::InterstitialAd> {
public:
    using AdmobFullScreenUnit::AdmobFullScreenUnit;

    void Init() { ReloadInterstitial(nullptr, false); }
    bool ReloadInterstitial(AdListener onAdLoaded, bool force);
    bool CanShowInterstitial() const { return IsLoaded(); }
    bool ShowInterstitial(AdListener onFinish);
    void Destroy();
};

class MyAdmobReward final : public AdmobFullScreenUnit<sdk::admob::RewardedAd> {
public:
    using AdmobFullScreenUnit::AdmobFullScreenUnit;

    void Init() { ReloadRewardedVideo(m_onAdLoaded, false); }
    bool ReloadRewardedVideo(AdListener onAdLoaded, bool force);
    bool CanShowRewardedVideo() const { return IsLoaded(); }
    bool ShowRewardedVideo(AdListener onFinish);

private:
    void ListenToShow(sdk::admob::RewardedAd* ad);

    bool m_rewarded = false;
};

}  // namespace game
