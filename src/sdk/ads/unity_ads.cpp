/*
 * Plays a network where a single slot stands behind every placement and listeners hear of
 * everything. Initialize fills the slot, Show presents it, and the end of a show refills it before
 * the listeners are told. The placement only decides the format and is passed back to the
 * listeners.
 */
#include "sdk/ads/unity_ads.hpp"

#include <vector>

#include "engine/base/strings.hpp"
#include "sdk/ads/ad_source.hpp"
#include "sdk/service.hpp"

namespace game::sdk::unity {
namespace {

// Completed becomes Finished, and an end that is neither Failed nor Completed becomes Skipped.
ShowResult ResultOf(AdEnd end) {
    if (end == AdEnd::Failed) return ShowResult::Failed;
    return end == AdEnd::Completed ? ShowResult::Finished : ShowResult::Skipped;
}

/// One ad serves all placements.
class StandIn final : public Advertisement {
    void Initialize(const std::string&, bool) override { Refill(); }
    void AddListener(engine::Ref<Listener> listener) override { m_listeners.push_back(std::move(listener)); }
    // Removes every entry equal to the listener. AddListener doesn't look for duplicates, so one
    // added twice is told twice until then.
    void RemoveListener(const engine::Ref<Listener>& listener) override { std::erase(m_listeners, listener); }
    bool IsReady(const std::string&) const override { return m_slot.IsLoaded(); }

    void Show(const std::string& placement) override {
        // The letter case doesn't matter: "RewardedVideo" is lowered to "rewardedvideo", which
        // contains "reward", while "video" is shown as an interstitial.
        const bool rewarded = engine::ToLower(placement).find("reward") != std::string::npos;
        // Sent before the slot is asked to present, so a show that fails has still been announced
        // as started.
        Notify(&Listener::OnAdsStarted, placement);
        m_slot.Present(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, {m_slot, [this, placement](AdEnd end) {
                                                                                    Refill();
                                                                                    Notify(&Listener::OnAdsFinished,
                                                                                           placement, ResultOf(end));
                                                                                }});
    }

    void Refill() {
        m_slot.Load({m_slot, [this](bool loaded) {
                         // The slot belongs to no placement, so "any" stands in for the name:
                         // listeners shouldn't compare it with their own.
                         loaded ? Notify(&Listener::OnAdsReady, "any") : Notify(&Listener::OnAdsError, kNoAdToLoad);
                     }});
    }

    void Notify(auto method, const auto&... arguments) const {
        // Goes through a copy, because a listener may add or remove listeners while it is being
        // told, which would invalidate the iteration. One that is removed meanwhile can still get
        // this event, and one that is added waits for the next.
        for (const auto& listener : std::vector(m_listeners)) {
            if (listener) std::invoke(method, *listener, arguments...);
        }
    }

    std::vector<engine::Ref<Listener>> m_listeners;
    AdSlot m_slot;
};

}  // namespace

std::unique_ptr<Advertisement> Advertisement::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk::unity
