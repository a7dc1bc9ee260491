/*
 * Imitates the AdMob interfaces on top of AdSlot. StandIn creates the three kinds of ad and
 * ignores the arguments it is given; StandInAd shares the loading among them, and each kind turns
 * the slot's answers into AdMob's events.
 */
#include "sdk/ads/admob.hpp"

#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::admob {
namespace {

/// An ad stays alive until it has reported, even if the game has dropped it.
template <class Interface>
class StandInAd : public Interface, public std::enable_shared_from_this<StandInAd<Interface>> {
public:
    void LoadAd(const AdRequest&) override {
        // The callback holds a shared pointer to the ad, so an ad must be owned by one, as
        // make_shared below sees to. Otherwise shared_from_this throws.
        m_slot.Load([self = this->shared_from_this()](bool loaded) {
            loaded ? self->OnAdLoaded.Invoke() : self->OnAdFailedToLoad.Invoke(kNoAdToLoad);
        });
    }
    bool IsLoaded() const override { return m_slot.IsLoaded(); }
    // Empties the slot only. The object itself goes when its last shared pointer does, which may
    // be one held by a pending callback.
    void Destroy() override { m_slot.Discard(); }

protected:
    AdSlot m_slot;
};

class StandInBanner final : public StandInAd<BannerView> {
    void Show() override { m_slot.SetVisible(true); }
    // The ad stays loaded, so a later Show brings the banner back without a new load.
    void Hide() override { m_slot.SetVisible(false); }
};

class StandInInterstitial final : public StandInAd<InterstitialAd> {
    void Show() override {
        // Raised before the slot is asked, so a Show without a loaded ad gives OnAdOpening and
        // then the failure.
        OnAdOpening.Invoke();
        m_slot.Present(AdFormat::Interstitial, [self = shared_from_this()](AdEnd end) {
            // A failure to show arrives through OnAdFailedToLoad here, whereas the rewarded ad
            // uses OnAdFailedToShow.
            end == AdEnd::Failed ? self->OnAdFailedToLoad.Invoke(kAdNotShown) : self->OnAdClosed.Invoke();
        });
    }
};

class StandInRewarded final : public StandInAd<RewardedAd> {
    void Show() override {
        OnAdOpening.Invoke();
        m_slot.Present(AdFormat::Rewarded, [self = shared_from_this()](AdEnd end) {
            // The reward comes before the closing: Completed raises OnUserEarnedReward and then
            // OnAdClosed, while ClosedEarly raises OnAdClosed alone.
            if (end == AdEnd::Completed) self->OnUserEarnedReward.Invoke(1, "reward");
            end == AdEnd::Failed ? self->OnAdFailedToShow.Invoke(kAdNotShown) : self->OnAdClosed.Invoke();
        });
    }
};

class StandIn final : public MobileAds {
    std::shared_ptr<BannerView> CreateBannerView(const std::string&, AdSize, AdPosition) override {
        return std::make_shared<StandInBanner>();
    }
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string&) override {
        return std::make_shared<StandInInterstitial>();
    }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
        return std::make_shared<StandInRewarded>();
    }
};

}  // namespace

std::unique_ptr<MobileAds> MobileAds::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::admob
