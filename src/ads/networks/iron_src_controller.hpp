/*
 * Presents an event-driven SDK through the common controller interfaces. Its members are the
 * memory between a request and the event that answers it: who waits for a load, who waits for a
 * show, whether a reward came and whether a banner is loaded. One set serves all entries.
 */
#pragma once

#include "ads/networks/ad_controller.hpp"
#include "core/persistent_manager.hpp"

namespace game {

/// The adapter of network 4. It hears the network from its first frame on.
class IronSrcController final : public PersistentManager<IronSrcController>,
                                public IAdController,
                                public IBannerController {
public:
    static constexpr const char* kObjectName = "IronSrc";

    // Static, as it touches no member; a rewarded reload also calls it when no video is available.
    static void InitSDK();

    // Nothing to do for an entry: InitSDK already names rewarded videos among its ad units.
    void InitRewardAds(const MyAdType&) override {}
    bool CanShowRewardedVideo(const MyAdType& entry) override;
    bool ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) override;
    bool ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) override;

    void InitInterstitial(const MyAdType& entry) override;
    bool CanShowInterstitial(const MyAdType& entry) override;
    bool ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) override;
    bool ShowInterstitial(const MyAdType& entry, AdListener onFinish) override;

    void InitBanner(const MyAdType& entry) override;
    bool ReloadBanner(const MyAdType& entry, AdListener onAdLoaded) override;
    // Answers from the last banner event without asking the SDK.
    bool CanShowBanner(const MyAdType&) override { return m_bannerLoaded; }
    void HideBannerAll() override;
    bool ShowBanner(const MyAdType& entry) override;
    bool HideBanner(const MyAdType& entry) override;
    void DestroyBanner();

private:
    void OnStart() override;
    void ListenToRewardedVideos();
    void ListenToInterstitials();
    void ListenToBanners();

    ShowReport m_onVideoFinish;
    ShowReport m_onInterstitialFinish;
    AdListener m_onVideoLoaded;
    AdListener m_onInterstitialLoaded;
    // Belongs to the current show: reset when it starts, set by the reward event and read at the
    // close.
    bool m_isReward = false;
    bool m_bannerLoaded = false;
};

}  // namespace game
