#pragma once

#include "ads/networks/ad_units.hpp"
#include "sdk/ads/audience_network.hpp"

namespace game {

/// A banner unit. Hiding releases its view, and only a reload brings one back.
class MyFBBanner final : public AdUnit<sdk::audience::AdView> {
public:
    MyFBBanner(MyAdType entry, SceneObject& controller) : AdUnit(std::move(entry)), m_controller(controller) {}

    void Init() { ReloadBanner(m_onAdLoaded); }
    bool ReloadBanner(AdListener onAdLoaded);
    bool CanShowBanner() const { return m_ad && m_state; }
    bool ShowBanner();
    bool HideBaner();
    void Destroy() { HideBaner(); }

private:
    void EndLoad(const sdk::audience::AdView* view, bool loaded);

    Ref<SceneObject> m_controller;
    bool m_state = false;
};

/// What the network's interstitial and rewarded units share.
class MyFBFullScreenAd : public FullScreenUnit<sdk::audience::FullScreenAd> {
public:
    MyFBFullScreenAd(MyAdType entry, SceneObject& controller)
        : FullScreenUnit(std::move(entry)), m_controller(controller) {}

    void ClearAd();

protected:
    using Ad = sdk::audience::FullScreenAd;

    bool IsLoaded() const { return m_ad && m_isLoaded; }
    /// Keeps the listener. False, with no report, while an ad is loaded or loading.
    bool MayReload(AdListener onAdLoaded);
    /// `closeCounts` is what a close reports if nothing has been reported before it.
    void Load(std::shared_ptr<Ad> newAd, bool closeCounts);
    bool ShowLoaded(AdListener onFinish);
    void OnLoadEnded(const Ad* ad, bool loaded);

private:
    Ref<SceneObject> m_controller;
    bool m_isLoaded = false;
};

class MyFBInterstitial final : public MyFBFullScreenAd {
public:
    using MyFBFullScreenAd::MyFBFullScreenAd;

    bool ReloadInterstitial(AdListener onAdLoaded);
    bool CanShowInterstitial() const { return IsLoaded(); }
    bool ShowInterstitial(AdListener onFinish) { return ShowLoaded(std::move(onFinish)); }
};

class MyFBRewardAd final : public MyFBFullScreenAd {
public:
    using MyFBFullScreenAd::MyFBFullScreenAd;

    bool ReloadRewardedVideo(AdListener onAdLoaded);
    bool CanShowRewardedVideo() const { return IsLoaded(); }
    bool ShowRewardedVideo(AdListener onFinish);

private:
    void Listen(sdk::audience::RewardedVideoAd* ad);

    bool m_rewarded = false;  ///< Only for the log: it is set as soon as a show starts.
};

}  // namespace game
