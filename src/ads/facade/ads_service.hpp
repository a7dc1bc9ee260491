#pragma once

#include "ads/facade/ads_types.hpp"
#include "core/async/token_wait.hpp"
#include "core/prelude.hpp"

namespace game {

using AdsToken = TokenWait<ShowAdsResult>;

/// One way of getting ads on the screen. Every show finishes its token, at once or later.
class AdsService : public Component {
public:
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual AdsToken ShowInterstitial(AdsParameters parameters) = 0;

    virtual bool IsRewardedReady() = 0;
    virtual void LoadRewarded() = 0;
    virtual AdsToken ShowRewarded(AdsParameters parameters) = 0;

    virtual bool IsBannerReady() = 0;
    virtual void LoadBanner() = 0;
    virtual AdsToken ShowBanner(BannerPosition position, BannerSize size, AdsParameters parameters) = 0;
    virtual void HideBanner() = 0;
};

/// A veto on requests. It overrides only the types that it restricts.
class ShowAdsCondition : public Component {
public:
    virtual bool CanShowInterstitial() { return true; }
    virtual bool CanShowRewarded() { return true; }
    virtual bool CanShowBanner() { return true; }
};

}  // namespace game
