#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/parameter.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

/// Takes events and user properties, from any thread.
class FirebaseAnalytics {
public:
    // The names that the service gives a meaning of its own.
    static constexpr const char* kEventAppOpen = "app_open";
    static constexpr const char* kEventCampaignDetails = "campaign_details";
    static constexpr const char* kParameterCampaign = "campaign";
    static constexpr const char* kParameterCreativeName = "creative_name";
    static constexpr const char* kParameterGroupId = "group_id";
    static constexpr const char* kParameterMedium = "medium";
    static constexpr const char* kParameterSource = "source";

    static std::unique_ptr<FirebaseAnalytics> MakeStandIn();
    virtual ~FirebaseAnalytics() = default;

    /// It is on until it is switched off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace game::sdk
