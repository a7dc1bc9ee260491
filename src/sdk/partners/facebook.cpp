/*
 * Makes the desktop Facebook, which has no account: it reports no login and an empty token, and
 * writes app events to the Journal. Init and login answer through their callbacks before
 * returning.
 */
#include "sdk/partners/facebook.hpp"

#include "sdk/analytics/journal.hpp"

namespace game::sdk {
namespace {

/// Every login is cancelled.
class StandIn final : public Facebook {
    void Init(engine::Callback<> onComplete, engine::Callback<bool>) override {
        // Set first, so that onComplete already sees IsInitialized return true.
        m_initialized = true;
        onComplete();
    }
    bool IsInitialized() const override { return m_initialized; }
    void LogInWithReadPermissions(engine::Callback<const LoginResult&> onResult) override {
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

std::unique_ptr<Facebook> Facebook::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
