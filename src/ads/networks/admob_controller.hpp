/*
 * Keeps the AdMob units of the configuration in three maps, one for each kind of ad, and looks
 * them up by adID on each call. A unit has to be initialised before anything else works on it.
 * Interstitial and rewarded units start loading at once, whereas a banner waits for ReloadBanner.
 */
#pragma once

#include "ads/networks/admob_units.hpp"
#include "core/persistent_manager.hpp"

namespace game {

/// The adapter of network 0.
class AdmobController final : public PersistentManager<AdmobController>,
                              public IAdController,
                              public IBannerController {
public:
    static constexpr const char* kObjectName = "Admob";

    /// Destroys and forgets all units.
    void ClearAds();

    void InitRewardAds(const MyAdType& entry) override { m_listRewardedVideo.Add(entry).Init(); }
    bool CanShowRewardedVideo(const MyAdType& entry) override;
    bool ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) override;
    bool ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) override;

    void InitInterstitial(const MyAdType& entry) override { m_listInterstitial.Add(entry).Init(); }
    bool CanShowInterstitial(const MyAdType& entry) override;
    bool ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) override;
    bool ShowInterstitial(const MyAdType& entry, AdListener onFinish) override;

    void InitBanner(const MyAdType& entry) override { m_listBanner.Add(entry).Init(); }
    bool ReloadBanner(const MyAdType& entry, AdListener onAdLoaded) override;
    // True only between a successful load and the next failure or Destroy; having a view is not
    // enough.
    bool CanShowBanner(const MyAdType& entry) override { return m_listBanner.Ask(entry, &MyAdmobBanner::CanShow); }
    void HideBannerAll() override { m_listBanner.ForEach(&MyAdmobBanner::Hide); }
    bool ShowBanner(const MyAdType& entry) override;
    bool HideBanner(const MyAdType& entry) override { return m_listBanner.Ask(entry, &MyAdmobBanner::Hide); }

private:
    // Separate maps let the same adID occur in more than one kind without one unit replacing the
    // other.
    UnitMap<MyAdmobBanner> m_listBanner;
    UnitMap<MyAdmobInterstitial> m_listInterstitial;
    UnitMap<MyAdmobReward> m_listRewardedVideo;
};

}  // namespace game
