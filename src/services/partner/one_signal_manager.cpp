/*
 * Starts OneSignal along with the manager and reacts to changes of the push subscription. Each
 * reported change stores the push user id in the preferences, gives a token to Adjust if that is
 * enabled, and calls SendIdToServer.
 */
#include "services/partner/one_signal_manager.hpp"

#include "core/config/constants.hpp"
#include "core/config/game_player_prefs.hpp"
#include "core/util/bool_text.hpp"
#include "sdk/partners/adjust.hpp"

namespace game {
namespace {

/// A push token is a secret: the log only says whether there is one.
std::string Withheld(const std::string& token) {
    return token.empty() ? "(none)" : "(withheld)";
}

}  // namespace

void OneSignalManager::OnStart() {
    auto& push = sdk::Service<sdk::OneSignal>();
    // The two handlers are static and need no object, while the subscription observer below is
    // bound to this manager.
    push.Start(BuildConfigs::Required().OneSignalKey, &HandleNotificationReceived, &HandleNotificationOpened);
    push.SetInFocusDisplay(sdk::OneSignal::InFocusDisplay::Notification);
    push.ObserveSubscription({this, &OneSignalManager::OneSignal_subscriptionObserver});
    ReSendIdToServer();
    is_initialized = true;
}

void OneSignalManager::ReSendIdToServer() {
    const std::string id = GamePlayerPrefs::GetOneSignalUserID();
    // Takes up an id stored by an earlier subscription change. An empty id means there is none to
    // send.
    if (!GamePlayerPrefs::IsSaveOneSignalID() && !id.empty()) SendIdToServer(id);
}

void OneSignalManager::OneSignal_subscriptionObserver(const sdk::OneSignal::Subscription& to) {
    const std::string subscribed = BoolText(to.subscribed);
    Log::Info(fmt::format("OneSignal_stateChanges: userId {}, subscribed {}", to.userId, subscribed));
    Log::Info("OneSignal_stateChanges.to.userId: " + to.userId);
    Log::Info("OneSignal_stateChanges.to.pushToken: " + Withheld(to.pushToken));
    Log::Info("OneSignal_stateChanges.to.subscribed: " + subscribed);
    // The token for Adjust is read from the SDK and not from the reported subscription. It can be
    // empty, and is then not passed on.
    const std::string token = sdk::Service<sdk::OneSignal>().PushToken();
    if (Constants::ENABLE_ADJUST && !token.empty()) sdk::Service<sdk::Adjust>().SetDeviceToken(token);
    Log::Info("OneSignal push token: " + Withheld(token));
    // Saved without a check for an empty id, which is why ReSendIdToServer makes one.
    GamePlayerPrefs::SaveOneSignalUserID(to.userId);
    SendIdToServer(to.userId);
}

}  // namespace game
