/*
 * Passes events and user properties to the journal under one service name, as long as collection
 * is on. What arrives while it is off is dropped and isn't written once it is on again.
 */
#include "sdk/firebase/firebase_analytics.hpp"

#include <atomic>

#include "sdk/analytics/journal.hpp"

namespace game::sdk {
namespace {

class StandIn final : public FirebaseAnalytics {
    static constexpr const char* kService = "firebase";

    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        if (m_collecting) Journal::WriteEvent(kService, name, parameters);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (m_collecting) Journal::WriteProperty(kService, name, value);
    }

    // Atomic because one thread may switch collection while others are logging.
    std::atomic<bool> m_collecting = true;
};

}  // namespace

std::unique_ptr<FirebaseAnalytics> FirebaseAnalytics::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
