#include "services/partner/one_signal_manager.hpp"

#include "core/config/constants.hpp"
#include "core/config/game_player_prefs.hpp"

namespace game {

void OneSignalManager::OnStart() {
    auto& push = sdk::Service<sdk::OneSignal>();
    push.Start(BuildConfigs::Required().OneSignalKey, &HandleNotificationReceived, &HandleNotificationOpened);
    push.SetInFocusDisplay(sdk::OneSignal::InFocusDisplay::Notification);
    push.ObserveSubscription({this, &OneSignalManager::OneSignal_subscriptionObserver});
    ReSendIdToServer();
    is_initialized = true;
}

void OneSignalManager::ReSendIdToServer() {
    const std::string id = GamePlayerPrefs::GetOneSignalUserID();
    if (!GamePlayerPrefs::IsSaveOneSignalID() && !id.empty()) SendIdToServer(id);
}

void OneSignalManager::OneSignal_subscriptionObserver(const sdk::OneSignal::Subscription& to) {
    // The push token is a secret, and stays out of the log.
    Log::Info("OneSignal_stateChanges.to.userId: " + to.userId);
    Log::Info(std::string("OneSignal_stateChanges.to.subscribed: ") + (to.subscribed ? "True" : "False"));
    const std::string token = sdk::Service<sdk::OneSignal>().PushToken();
    if (Constants::ENABLE_ADJUST && !token.empty()) sdk::Service<sdk::Adjust>().SetDeviceToken(token);
    Log::Info(token.empty() ? "OneSignal push token: none" : "OneSignal push token: received");
    GamePlayerPrefs::SaveOneSignalUserID(to.userId);
    SendIdToServer(to.userId);
}

}  // namespace game
