/*
 * Plays the network with one slot for each kind of ad and turns the slots' results into the
 * agent's events. Rewarded videos run in a loop: init asks for the first, and the end of each show
 * asks for the next. Interstitials and banners are loaded only when the game asks, through a
 * shared helper that raises either the loaded or the failed event.
 */
#include "sdk/ads/iron_source.hpp"

#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::ironsource {
namespace {

class StandIn final : public Agent {
    // Starts the rewarded loop, so handlers for the availability event should be subscribed before
    // this call. The key and the list of ad units have no effect here.
    void init(const std::string&, const std::vector<AdUnit>&) override { LoadRewardedVideo(); }
    void shouldTrackNetworkState(bool) override {}

    bool isRewardedVideoAvailable() const override { return m_rewarded.IsLoaded(); }
    void showRewardedVideo() override {
        m_rewarded.Present(AdFormat::Rewarded, {m_rewarded, [this](AdEnd end) {
                                                    // Comes first because the failed case below returns
                                                    // early: the next video is requested however this
                                                    // one ended.
                                                    LoadRewardedVideo();
                                                    if (end == AdEnd::Failed)
                                                        return onRewardedVideoAdShowFailedEvent.Invoke(kAdNotShown);
                                                    // The reward is raised before the closing, and a
                                                    // skipped video raises only the closing.
                                                    if (end == AdEnd::Completed)
                                                        onRewardedVideoAdRewardedEvent.Invoke("default");
                                                    onRewardedVideoAdClosedEvent.Invoke();
                                                }});
    }

    void loadInterstitial() override {
        Load(m_interstitial, onInterstitialAdReadyEvent, onInterstitialAdLoadFailedEvent);
    }
    bool isInterstitialReady() const override { return m_interstitial.IsLoaded(); }
    void showInterstitial() override {
        m_interstitial.Present(AdFormat::Interstitial,
                               {m_interstitial, [this](AdEnd end) {
                                    if (end == AdEnd::Failed)
                                        return onInterstitialAdShowFailedEvent.Invoke(kAdNotShown);
                                    // Both events are raised once the show is over, one right
                                    // after the other, so the first doesn't mark the moment when
                                    // the ad appears.
                                    onInterstitialAdShowSucceededEvent.Invoke();
                                    onInterstitialAdClosedEvent.Invoke();
                                }});
    }

    void loadBanner(BannerSize, BannerPosition) override {
        Load(m_banner, onBannerAdLoadedEvent, onBannerAdLoadFailedEvent);
    }
    void displayBanner() override { m_banner.SetVisible(true); }
    // Only hides: the slot keeps its ad until destroyBanner discards it.
    void hideBanner() override { m_banner.SetVisible(false); }
    void destroyBanner() override { m_banner.Discard(); }

    void LoadRewardedVideo() {
        // A failed load is reported as false through the same event. It doesn't start another load
        // by itself.
        m_rewarded.Load({m_rewarded, [this](bool loaded) { onRewardedVideoAvailabilityChangedEvent.Invoke(loaded); }});
    }

    static void Load(AdSlot& slot, const engine::Event<>& onLoaded, const TextEvent& onFailed) {
        // The callback outlives this call but captures by reference. That holds because both
        // events are members of the agent that owns the slot, not locals of the caller.
        slot.Load({slot, [&](bool loaded) { loaded ? onLoaded.Invoke() : onFailed.Invoke(kNoAdToLoad); }});
    }

    AdSlot m_rewarded;
    AdSlot m_interstitial;
    AdSlot m_banner;
};

}  // namespace

std::unique_ptr<Agent> Agent::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::ironsource
