/*
 * Desktop implementations of the three partner services, each handed out by its interface's
 * MakeStandIn. Events go to the Journal under the service's name, while the set-up calls do
 * nothing or just answer. Callbacks that are used run inside the call itself, before it returns,
 * so callers must be ready for that.
 */
#include "sdk/partners.hpp"

#include "sdk/analytics/journal.hpp"

namespace game::sdk {
namespace {

class AdjustStandIn final : public Adjust {
    void Start(const Config&) override {}
    void TrackEvent(const std::string& token, const Parameters& callback, const Parameters&) override {
        // Only the callback parameters are written; the partner ones are dropped.
        Journal::WriteEvent("adjust", token, callback);
    }
    void SetDeviceToken(const std::string&) override {}
};

/// There is never a subscription.
class OneSignalStandIn final : public OneSignal {
    void Start(const std::string&, engine::Callback<>, engine::Callback<>) override {}
    void SetInFocusDisplay(InFocusDisplay) override {}
    // The observer hears once, at once, with an empty Subscription whose subscribed is false.
    void ObserveSubscription(engine::Callback<const Subscription&> observer) override { observer({}); }
    std::string PushToken() const override { return {}; }
};

/// Every login is cancelled.
class FacebookStandIn final : public Facebook {
    void Init(engine::Callback<> onComplete, engine::Callback<bool>) override {
        // Set before the callback runs, so that code in onComplete already finds IsInitialized
        // true.
        m_initialized = true;
        onComplete();
    }
    bool IsInitialized() const override { return m_initialized; }
    void LogInWithReadPermissions(engine::Callback<const LoginResult&> onResult) override {
        // The error stays empty, so a caller has to look at cancelled to tell this from a success.
        onResult({.cancelled = true});
    }
    void LogOut() override {}
    bool IsLoggedIn() const override { return false; }
    AccessToken CurrentAccessToken() const override { return {}; }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override {
        Journal::WriteEvent("facebook", name, parameters);
    }

    bool m_initialized = false;
};

}  // namespace

std::unique_ptr<Adjust> Adjust::MakeStandIn() {
    return std::make_unique<AdjustStandIn>();
}

std::unique_ptr<OneSignal> OneSignal::MakeStandIn() {
    return std::make_unique<OneSignalStandIn>();
}

std::unique_ptr<Facebook> Facebook::MakeStandIn() {
    return std::make_unique<FacebookStandIn>();
}

}  // namespace game::sdk
