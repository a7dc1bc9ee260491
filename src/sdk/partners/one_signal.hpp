/*
 * Declares push notifications as an interface: Start takes the callbacks for notifications, and
 * ObserveSubscription reports the subscription to an observer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.hpp"
#include "sdk/service.hpp"

namespace game::sdk {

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
    // The observer may run inside this call, so prepare what it uses first.
    virtual void ObserveSubscription(engine::Callback<const Subscription&> observer) = 0;
    virtual std::string PushToken() const = 0;
};

}  // namespace game::sdk
