/*
 * Makes ads that each own one slot and report through their own events. The game creates an ad,
 * registers an object with it, then loads and shows it; each callback goes to the slot together
 * with that object. Full-screen ads add a show whose end becomes events, and the format is a
 * template argument, so interstitials and rewarded videos share the code.
 */
#include "sdk/ads/audience_network.hpp"

#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::audience {
namespace {

/// An ad stays alive until it has reported, even if the game has dropped it.
template <class Interface>
class StandInAd : public Interface, public std::enable_shared_from_this<StandInAd<Interface>> {
public:
    // Has to come before LoadAd and Show, as each hands over m_object as it is at the time of the
    // call.
    void Register(engine::SceneObject& object) override { m_object = object; }
    void LoadAd() override {
        // The callback holds a shared pointer to its own ad. This needs an ad that a shared_ptr
        // already owns, hence the make_shared in the factory methods: on any other ad
        // shared_from_this throws std::bad_weak_ptr.
        m_slot.Load({m_object, [self = this->shared_from_this()](bool loaded) {
                         loaded ? self->didLoad.Invoke() : self->didFailWithError.Invoke(kNoAdToLoad);
                     }});
    }
    void Dispose() override { m_slot.Discard(); }

protected:
    engine::Ref<engine::SceneObject> m_object;
    AdSlot m_slot;
};

class StandInView final : public StandInAd<AdView> {
    void Show(AdPosition) override { m_slot.SetVisible(true); }
};

template <class Interface, AdFormat Format>
class StandInFullScreen final : public StandInAd<Interface> {
    void Show() override {
        // Raised before the slot is asked to present, so a show that then fails has raised it too.
        this->willLogImpression.Invoke();
        this->m_slot.Present(Format, {this->m_object, [self = this->shared_from_this()](AdEnd end) {
                                          // InterstitialAd has no complete event, so this must be
                                          // if constexpr: a plain if would not compile for that
                                          // format.
                                          if constexpr (Format == AdFormat::Rewarded) {
                                              if (end == AdEnd::Completed) self->complete.Invoke();
                                          }
                                          // A completed video raises complete and then didClose, a
                                          // skipped one only didClose, and a failed one only
                                          // didFailWithError, the event that failed loads use as
                                          // well.
                                          end == AdEnd::Failed ? self->didFailWithError.Invoke(kAdNotShown)
                                                               : self->didClose.Invoke();
                                      }});
    }
};

class StandIn final : public AudienceNetwork {
    std::shared_ptr<AdView> CreateAdView(const std::string&, AdSize) override {
        return std::make_shared<StandInView>();
    }
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string&) override {
        return std::make_shared<StandInFullScreen<InterstitialAd, AdFormat::Interstitial>>();
    }
    std::shared_ptr<RewardedVideoAd> CreateRewardedVideoAd(const std::string&) override {
        return std::make_shared<StandInFullScreen<RewardedVideoAd, AdFormat::Rewarded>>();
    }
};

}  // namespace

std::unique_ptr<AudienceNetwork> AudienceNetwork::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::audience
