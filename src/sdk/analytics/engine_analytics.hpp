#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/parameter.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

/// The engine's own analytics service.
class EngineAnalytics {
public:
    static constexpr int kOk = 0;

    static std::unique_ptr<EngineAnalytics> MakeStandIn();
    virtual ~EngineAnalytics() = default;

    /// Returns the service's result code.
    virtual int CustomEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

}  // namespace game::sdk
