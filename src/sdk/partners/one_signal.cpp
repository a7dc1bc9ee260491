/*
 * Makes the desktop OneSignal, which ignores its set-up and never calls the notification
 * callbacks.
 */
#include "sdk/partners/one_signal.hpp"

namespace game::sdk {
namespace {

/// There is never a subscription.
class StandIn final : public OneSignal {
    void Start(const std::string&, engine::Callback<>, engine::Callback<>) override {}
    void SetInFocusDisplay(InFocusDisplay) override {}
    // Answers at once with an empty Subscription, so the observer runs before this returns.
    void ObserveSubscription(engine::Callback<const Subscription&> observer) override { observer({}); }
    std::string PushToken() const override { return {}; }
};

}  // namespace

std::unique_ptr<OneSignal> OneSignal::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
