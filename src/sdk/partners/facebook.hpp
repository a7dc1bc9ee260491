/*
 * Declares social login and app events as an interface. Init and login report through callbacks,
 * while the state can be asked for directly at other times.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.hpp"
#include "sdk/analytics/parameter.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

/// Social login and app events.
class Facebook {
public:
    // Cancelling is told apart from failing: a cancelled login can come with an empty error, so
    // look at both.
    struct LoginResult {
        std::string error;
        bool cancelled = false;
    };
    struct AccessToken {
        std::string userId, text;
    };

    static std::unique_ptr<Facebook> MakeStandIn();
    virtual ~Facebook() = default;
    virtual void Init(engine::Callback<> onComplete, engine::Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogInWithReadPermissions(engine::Callback<const LoginResult&> onResult) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual AccessToken CurrentAccessToken() const = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace game::sdk
