/*
 * Writes each custom event to the journal under the service name "engine". The kOk it returns
 * doesn't prove that the line was kept, since the journal reports no result.
 */
#include "sdk/analytics/engine_analytics.hpp"

#include "sdk/analytics/journal.hpp"

namespace game::sdk {
namespace {

class StandIn final : public EngineAnalytics {
    int CustomEvent(const std::string& name, const Parameters& parameters) override {
        Journal::WriteEvent("engine", name, parameters);
        return kOk;
    }
};

}  // namespace

std::unique_ptr<EngineAnalytics> EngineAnalytics::MakeStandIn() {
    return std::make_unique<StandIn>();
}

}  // namespace game::sdk
