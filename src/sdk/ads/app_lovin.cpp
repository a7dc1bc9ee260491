/*
 * Plays the network with two ad slots and reports to a single receiver by text. Loading or showing
 * an ad hands the slot a callback, which picks the event text and passes it to Send. Rewarded
 * loads are reported, but interstitial preloads are not, so their result shows only in
 * HasPreloadedInterstitial.
 */
#include "sdk/ads/app_lovin.hpp"

#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::applovin {
namespace {

class StandIn final : public AppLovin {
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    // There is one receiver: a new one takes the place of the last.
    void SetEventReceiver(engine::Callback<const std::string&> receiver) override { m_receiver = std::move(receiver); }

    void LoadRewardedInterstitial() override {
        m_rewarded.Load({m_rewarded, [this](bool loaded) { Send(loaded ? kRewardedLoaded : kRewardedLoadFailed); }});
    }
    bool IsIncentInterstitialReady() const override { return m_rewarded.IsLoaded(); }
    void ShowRewardedInterstitial() override {
        m_rewarded.Present(AdFormat::Rewarded, {m_rewarded, [this](AdEnd end) {
                                                    // The approval goes out before the ad is reported
                                                    // hidden, so a receiver knows of the reward by the
                                                    // time it handles the closing. A completed show
                                                    // sends two events; a skipped or failed one sends a
                                                    // single event.
                                                    if (end == AdEnd::Completed) Send(kRewardApproved);
                                                    Send(end == AdEnd::Failed ? kShowFailed : kRewardedHidden);
                                                }});
    }

    void PreloadInterstitial() override {
        m_interstitial.Load([] {});
    }
    bool HasPreloadedInterstitial() const override { return m_interstitial.IsLoaded(); }
    void ShowInterstitial() override {
        m_interstitial.Present(
            AdFormat::Interstitial,
            {m_interstitial, [this](AdEnd end) { Send(end == AdEnd::Failed ? kShowFailed : kInterstitialHidden); }});
    }

    void Send(const std::string& event) const {
        // Events that come before a receiver is set are dropped, not kept for later.
        if (m_receiver) m_receiver(event);
    }

    engine::Callback<const std::string&> m_receiver;
    AdSlot m_rewarded;
    AdSlot m_interstitial;
};

}  // namespace

std::unique_ptr<AppLovin> AppLovin::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::applovin
