/*
 * Declares the network as one agent with methods for asking and events for answers. Interstitials
 * and banners go through load, then show or display, with separate events for a loaded ad and a
 * failed load. Rewarded videos have no load method: their availability is announced by an event
 * and can also be asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.hpp"

namespace game::sdk::ironsource {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerSize { SMART };
enum class BannerPosition { BOTTOM };

/// A network that holds one ad of each kind. It loads rewarded videos by itself.
class Agent {
public:
    using TextEvent = engine::Event<const std::string&>;

    // True when a video has become ready, false when a load brought none. No text comes with the
    // failure.
    engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;
    TextEvent onRewardedVideoAdRewardedEvent;  ///< With the placement. The failures come with their error.
    TextEvent onRewardedVideoAdShowFailedEvent;
    engine::Event<> onRewardedVideoAdClosedEvent;

    engine::Event<> onInterstitialAdReadyEvent;
    TextEvent onInterstitialAdLoadFailedEvent;
    engine::Event<> onInterstitialAdShowSucceededEvent;
    TextEvent onInterstitialAdShowFailedEvent;
    engine::Event<> onInterstitialAdClosedEvent;

    engine::Event<> onBannerAdLoadedEvent;
    TextEvent onBannerAdLoadFailedEvent;

    // The game has no use for these.
    engine::Event<> onRewardedVideoAdOpenedEvent, onRewardedVideoAdStartedEvent, onRewardedVideoAdEndedEvent;
    engine::Event<> onInterstitialAdClickedEvent, onInterstitialAdOpenedEvent;
    engine::Event<> onBannerAdClickedEvent, onBannerAdScreenPresentedEvent, onBannerAdScreenDismissedEvent,
        onBannerAdLeftApplicationEvent;

    static std::unique_ptr<Agent> MakeStandIn();
    virtual ~Agent() = default;
    virtual void init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
};

}  // namespace game::sdk::ironsource
