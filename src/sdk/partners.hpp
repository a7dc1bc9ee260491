/*
 * Declares the interfaces through which the game reaches attribution, push notifications and
 * social login. Each pairs abstract calls with a static MakeStandIn, which sdk::Service uses to
 * fill the slot on first use. Results that may come later are passed to callbacks instead of being
 * returned.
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
        // These flags and startDelay have no initial values, so whoever builds a Config should set
        // each of them or start from empty braces.
        bool production, allowSuppressedLog, debugLog, eventBuffering;
        double startDelay;  ///< Seconds.
        std::array<std::int64_t, 5> appSecret;
        engine::Callback<const Attribution&> onAttributionChanged;
    };

    static std::unique_ptr<Adjust> MakeStandIn();
    // Virtual because the service is owned and destroyed through a pointer to the interface.
    virtual ~Adjust() = default;
    virtual void Start(const Config& config) = 0;
    // The two sets of parameters are kept apart, so an implementation can treat them differently.
    virtual void TrackEvent(const std::string& token, const Parameters& callback, const Parameters& partner) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
};

/// Push notifications.
class OneSignal {
public:
    struct Subscription {
        std::string userId, pushToken;
        bool subscribed = false;
    };
    enum class InFocusDisplay { Notification };

    static std::unique_ptr<OneSignal> MakeStandIn();
    virtual ~OneSignal() = default;
    virtual void Start(const std::string& appId, engine::Callback<> onReceived, engine::Callback<> onOpened) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    // An observer may be called before this returns, so what it uses must be ready beforehand.
    virtual void ObserveSubscription(engine::Callback<const Subscription&> observer) = 0;
    virtual std::string PushToken() const = 0;
};

/// Social login and app events.
class Facebook {
public:
    // A result with cancelled set can have an empty error, so check both fields before taking a
    // login as done.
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
