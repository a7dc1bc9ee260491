/*
 * Fits the per-entry units of this network to the common controller interfaces. Each Init call
 * adds a unit for its entry and begins a load, and later calls look the unit up by the same entry.
 * The maps are the only state here: readiness, listeners and the SDK's ad objects live in the
 * units.
 */
#pragma once

#include "ads/networks/audience_network_units.hpp"
#include "core/persistent_manager.hpp"

namespace game {

/// The adapter of network 1.
class AudienceNetworkController final : public PersistentManager<AudienceNetworkController>,
                                        public IAdController,
                                        public IBannerController {
public:
    static constexpr const char* kObjectName = "AudienceNetwork";

    /// Releases and forgets all units.
    void ClearAds();

    void InitRewardAds(const MyAdType& entry) override { CreateRewardedVideo(entry); }
    bool CanShowRewardedVideo(const MyAdType& entry) override;
    bool ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) override;
    bool ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) override;

    void InitInterstitial(const MyAdType& entry) override { CreateInterstitial(entry); }
    bool CanShowInterstitial(const MyAdType& entry) override;
    bool ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) override;
    bool ShowInterstitial(const MyAdType& entry, AdListener onFinish) override;

    // Init reloads with the unit's own listener, which is still empty for a new unit.
    void InitBanner(const MyAdType& entry) override { m_listBanner.Add(entry, GetObject()).Init(); }
    bool ReloadBanner(const MyAdType& entry, AdListener onAdLoaded) override;
    bool CanShowBanner(const MyAdType& entry) override { return m_listBanner.Ask(entry, &MyFBBanner::CanShowBanner); }
    // Hiding disposes of each view, so every banner needs ReloadBanner before ShowBanner can
    // succeed again.
    void HideBannerAll() override { m_listBanner.ForEach(&MyFBBanner::HideBaner); }
    bool ShowBanner(const MyAdType& entry) override { return m_listBanner.Ask(entry, &MyFBBanner::ShowBanner); }
    // HideBaner returns false when the unit has no view left, for example on a second hide in a
    // row.
    bool HideBanner(const MyAdType& entry) override { return m_listBanner.Ask(entry, &MyFBBanner::HideBaner); }

private:
    void OnDestroy() override { Log::Info("RewardedVideoAdTest was destroyed!"); }

    void CreateInterstitial(const MyAdType& entry);
    void CreateRewardedVideo(const MyAdType& entry);
    /// Logs a unit that is missing.
    MyFBInterstitial* FindInterstitial(const MyAdType& entry) const;

    // Each unit is built with this controller's scene object, which it registers with every ad it
    // creates.
    UnitMap<MyFBBanner> m_listBanner;
    UnitMap<MyFBInterstitial> m_listInterstitial;
    UnitMap<MyFBRewardAd> m_listRewardedVideo;
};

}  // namespace game
