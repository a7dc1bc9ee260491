/*
 * Makes the desktop Adjust, which ignores its configuration and device token and writes each event
 * to the Journal.
 */
#include "sdk/partners/adjust.hpp"

#include "sdk/analytics/journal.hpp"

namespace game::sdk {
namespace {

class StandIn final : public Adjust {
    void Start(const Config&) override {}
    void TrackEvent(const std::string& token, const Parameters& callback, const Parameters&) override {
        // The partner parameters are left out of the record.
        Journal::WriteEvent("adjust", token, callback);
    }
    void SetDeviceToken(const std::string&) override {}
};

}  // namespace

std::unique_ptr<Adjust> Adjust::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
