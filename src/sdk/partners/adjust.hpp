/*
 * Declares the attribution service as an interface, so that callers reach it through sdk::Service
 * without knowing what serves it. Start takes the whole configuration, including the callback for
 * attribution changes.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/callback.hpp"
#include "sdk/analytics/parameter.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

/// Attribution. TrackEvent is for any thread.
class Adjust {
public:
    struct Attribution {
        std::string trackerName, network, campaign, adgroup, creative;
    };
    struct Config {
        std::string appToken;
        // Neither these flags nor startDelay have initial values; set them all when building a
        // Config.
        bool production, allowSuppressedLog, debugLog, eventBuffering;
        double startDelay;  ///< Seconds.
        std::array<std::int64_t, 5> appSecret;
        engine::Callback<const Attribution&> onAttributionChanged;
    };

    static std::unique_ptr<Adjust> MakeStandIn();
    virtual ~Adjust() = default;
    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(const std::string& token, const Parameters& callback, const Parameters& partner) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
};

}  // namespace game::sdk
