/*
 * Declares one interface through which the game loads and shows ads of different networks. Calls
 * name a network and a placement, and the events carry the same pair back, so one handler can tell
 * the shows apart. Loading has no event of its own: readiness has to be asked for.
 */
#pragma once

#include "engine/base/event.hpp"

namespace game::sdk::adskit {

enum class AdNetwork { AdMob, UnityAds };
enum class AdPlacement { Default };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// Either smart, with width and height left at 0, or a fixed size: Custom(320, 50) gives {false,
// 320, 50}.
struct BannerSize {
    bool smart = false;
    int width = 0;
    int height = 0;

    static BannerSize Smart() { return {.smart = true}; }
    static BannerSize Custom(int width, int height) { return {false, width, height}; }
};

/// One set of calls for several networks.
class AdsKit {
public:
    using AdEvent = engine::Event<AdNetwork, AdPlacement>;

    AdEvent interstitialCompleted;
    AdEvent interstitialFailed;
    // A rewarded show ends in one of these three. Only rewardedCompleted means that the reward is
    // due.
    AdEvent rewardedCompleted;
    AdEvent rewardedSkipped;
    AdEvent rewardedFailed;

    static std::unique_ptr<AdsKit> MakeStandIn();
    virtual ~AdsKit() = default;
    virtual void Initialize() = 0;

    virtual bool IsInterstitialReady(AdNetwork network, AdPlacement placement) = 0;
    virtual void LoadInterstitial(AdNetwork network, AdPlacement placement) = 0;
    virtual void ShowInterstitial(AdNetwork network, AdPlacement placement) = 0;

    virtual bool IsRewardedReady(AdNetwork network, AdPlacement placement) = 0;
    virtual void LoadRewarded(AdNetwork network, AdPlacement placement) = 0;
    virtual void ShowRewarded(AdNetwork network, AdPlacement placement) = 0;

    virtual void ShowBanner(AdNetwork network, AdPlacement placement, BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game::sdk::adskit
