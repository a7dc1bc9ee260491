/*
 * Serves the kit's calls from ad slots and turns the end of each full-screen show into one of the
 * kit's events. Interstitials and rewarded ads have a slot per network, while banners of all
 * networks share one. The placement doesn't choose a slot: it is only handed back with the event.
 * Load results raise no event here, so a caller learns of them by asking whether an ad is ready.
 */
#include "sdk/ads/ads_kit.hpp"

#include <map>

#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::adskit {
namespace {

class StandIn final : public AdsKit {
    void Initialize() override {}

    // The map's operator[] makes the network's slot at first use, so this can be asked before any
    // load.
    bool IsInterstitialReady(AdNetwork network, AdPlacement) override { return m_interstitials[network].IsLoaded(); }
    void LoadInterstitial(AdNetwork network, AdPlacement) override {
        m_interstitials[network].Load([] {});
    }
    // Only Failed counts as a failure: an interstitial that ended in any other way, even without
    // AdEnd::Completed, raises interstitialCompleted.
    void ShowInterstitial(AdNetwork network, AdPlacement placement) override {
        AdSlot& slot = m_interstitials[network];
        slot.Present(
            AdFormat::Interstitial,
            {slot, [=, this](AdEnd end) {
                 (end == AdEnd::Failed ? interstitialFailed : interstitialCompleted).Invoke(network, placement);
             }});
    }

    bool IsRewardedReady(AdNetwork network, AdPlacement) override { return m_rewarded[network].IsLoaded(); }
    void LoadRewarded(AdNetwork network, AdPlacement) override {
        m_rewarded[network].Load([] {});
    }
    void ShowRewarded(AdNetwork network, AdPlacement placement) override {
        AdSlot& slot = m_rewarded[network];
        slot.Present(AdFormat::Rewarded,
                     {slot, [=, this](AdEnd end) {
                          // Exactly one of the three events is raised for an end: rewardedFailed,
                          // rewardedCompleted, or rewardedSkipped for whatever is neither.
                          if (end == AdEnd::Failed) return rewardedFailed.Invoke(network, placement);
                          (end == AdEnd::Completed ? rewardedCompleted : rewardedSkipped).Invoke(network, placement);
                      }});
    }

    void ShowBanner(AdNetwork, AdPlacement, BannerPosition, BannerSize) override {
        m_banner.Load([] {});
        m_banner.SetVisible(true);
    }
    void HideBanner() override { m_banner.SetVisible(false); }

    std::map<AdNetwork, AdSlot> m_interstitials;
    std::map<AdNetwork, AdSlot> m_rewarded;
    AdSlot m_banner;
};

}  // namespace

std::unique_ptr<AdsKit> AdsKit::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::adskit
