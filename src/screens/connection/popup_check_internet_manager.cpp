/*
 * Polls the device's reachability for as long as the application's single instance runs. Watch
 * looks for an outage and hands over to BlockWhileOffline, which returns only once the connection
 * is back, so the two never poll at the same time.
 */
#include "screens/connection/popup_check_internet_manager.hpp"

#include "data/config/game_config_library.hpp"
#include "engine/platform/device.hpp"
#include "screens/single_view.hpp"

namespace game {
namespace {

constexpr double kCheckSeconds = 1;

bool IsOffline() {
    return !State<engine::Device>().internetReachable;
}

}  // namespace

void PopupCheckInternetManager::InitInstanceIfNot() {
    SingleView<PopupCheckInternetManager>(kViewName);
}

void PopupCheckInternetManager::OnCreate() {
    SingleInstance<PopupCheckInternetManager>::Claim(*this, Lifetime::Application);
}

void PopupCheckInternetManager::OnStart() {
    if (!GameConfigLibrary::Get().requireInternet) return;
    engine::StartAsync(this, Watch());
    Log::Info("Bật loop check internet");
}

Routine PopupCheckInternetManager::Watch() {
    // Offline at one check and back at the next, a second later, clears the suspicion without a
    // popup.
    for (bool suspect = false;;) {
        if (suspect && IsOffline()) co_await BlockWhileOffline();
        suspect = IsOffline();
        co_await engine::RealSeconds(kCheckSeconds);
    }
}

Routine PopupCheckInternetManager::BlockWhileOffline() {
    viewAnim->Open();
    // Restored afterwards in place of a plain 1, so a game that was already slowed or stopped
    // stays so.
    const float timeScale = Time::Scale();
    // From here on waits in game time would stand still, which is why the polling counts real
    // seconds.
    Time::SetScale(0);
    while (IsOffline()) co_await engine::RealSeconds(kCheckSeconds);
    Time::SetScale(timeScale);
    viewAnim->Close();
}

}  // namespace game
