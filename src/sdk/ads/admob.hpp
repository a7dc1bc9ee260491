#pragma once

#include <memory>
#include <string>

#include "engine/base/event.hpp"

namespace game::sdk::admob {

enum class AdSize { Banner };
enum class AdPosition { Bottom };
struct AdRequest {};

/// What every ad of this network has.
class Ad {
public:
    engine::Event<> OnAdLoaded;
    engine::Event<const std::string&> OnAdFailedToLoad;
    engine::Event<> OnAdOpening;
    engine::Event<> OnAdClosed;
    engine::Event<> OnAdLeavingApplication;

    virtual ~Ad() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class BannerView : public Ad {
public:
    virtual void Hide() = 0;
};

/// It has no event for a failed show: that comes as OnAdFailedToLoad.
class InterstitialAd : public Ad {};

class RewardedAd : public Ad {
public:
    engine::Event<const std::string&> OnAdFailedToShow;
    engine::Event<double /*amount*/, const std::string& /*type*/> OnUserEarnedReward;
};

/// Makes the network's ads, each good for one show.
class MobileAds {
public:
    static std::unique_ptr<MobileAds> MakeStandIn();
    virtual ~MobileAds() = default;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnit, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnit) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;
};

}  // namespace game::sdk::admob
