#pragma once

#include "core/persistent_manager.hpp"
#include "sdk/partners/one_signal.hpp"

namespace game {

/// Starts push notifications before its first frame, and keeps the push user id.
class OneSignalManager final : public PersistentManager<OneSignalManager> {
public:
    static constexpr const char* kObjectName = "OneSignalManager";

    bool is_initialized = false;

    void Init() { is_initialized = false; }
    void ReInit() {}
    /// The game has no server for push ids, so this sends nothing.
    void SendIdToServer(const std::string& /*push_id*/) {}
    void ReSendIdToServer();
    void OneSignal_subscriptionObserver(const sdk::OneSignal::Subscription& to);
    static void HandleNotificationReceived() {}
    static void HandleNotificationOpened() {}

private:
    void OnStart() override;
};

}  // namespace game
