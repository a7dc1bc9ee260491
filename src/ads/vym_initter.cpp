/*
 * Starts Firebase once, under a time limit, and then the ad, attribution and push SDKs.
 * InitFirebaseAsync launches InitFirebase, which awaits InitFirebaseWithLimit and puts true or
 * false into one shared token that callers wait on. StartSdks and InitAfterInitFirebase don't look
 * at that token themselves, so the caller decides when to go on.
 */
#include "ads/vym_initter.hpp"

#include "ads/mediation/my_ads_manager.hpp"
#include "ads/networks/ad_lovin_controller.hpp"
#include "ads/networks/iron_src_controller.hpp"
#include "core/util/simple_log.hpp"
#include "services/partner/my_adjust.hpp"
#include "services/partner/my_firebase.hpp"
#include "services/partner/one_signal_manager.hpp"

namespace game::VymInitter {
namespace {

struct Progress {
    TokenWait<bool> twInitFirebase;
    bool started = false;
};

void LogTime(const char* step, double start) {
    Log::Info(fmt::format("VymInitter - {} time: {:.0f}", step, (Time::RealNow() - start) * 1000));
}

// Turns the task's outcome into a token, so that the waiter can poll it against a limit. It holds
// its own copy of the token and can finish after the waiter has given up.
Routine InitInto(TokenWait<sdk::ConfigInfo> info) {
    try {
        info.SetResult(co_await MyFirebase::getInstance().InitAsync());
    } catch (...) {
        info.SetException(std::current_exception());
    }
}

Routine InitFirebase() {
    const double start = Time::RealNow();
    bool inTime = false;
    try {
        SimpleLog::Log("Firebase: " + ToString((co_await InitFirebaseWithLimit()).lastFetchStatus));
        inTime = true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Set on failure too, or those who wait on the token would never be released.
    WaitInitFirebase().SetResult(inTime);
    LogTime("InitFirebase", start);
}

}  // namespace

TokenWait<bool> InitFirebaseAsync() {
    if (const auto token = WaitInitFirebase(); token.IsFinished()) {
        Log::Info("VymInitter - Đã init firebase rồi, kết quả là: " + BoolText(token.Result()));
    } else if (!std::exchange(State<Progress>().started, true)) {
        engine::StartAsync(engine::Owner::None(), InitFirebase());
    }
    return WaitInitFirebase();
}

TokenWait<bool> WaitInitFirebase() {
    return State<Progress>().twInitFirebase;
}

Task<sdk::ConfigInfo> InitFirebaseWithLimit() {
    const TokenWait<sdk::ConfigInfo> info;
    engine::StartAsync(MyFirebase::getInstance(), InitInto(info));
    const engine::Seconds limit(Constants::FIREBASE_LOAD_TIMEOUT);
    while (info.keepWaiting() && limit.keepWaiting()) co_await engine::NextFrame();
    if (!info.IsFinished()) throw std::runtime_error("Firebase did not answer in time");
    co_return info.Result();
}

void StartSdks(bool showBanner) {
    MyFirebase::getInstance().ClearCallback();
    sdk::Service<sdk::FirebaseRemoteConfig>().ActivateFetched();
    MyAdsManager::SHOW_BANNER() = showBanner;
    MyAdjust::StartAdjust();
    IronSrcController::InitSDK();
    AdLovinController::InitSDK();
    OneSignalManager::getInstance().Init();
}

void InitAfterInitFirebase(bool removeBanner) {
    const double start = Time::RealNow();
    StartSdks(!removeBanner);
    MyAdsManager::getInstance().LoadAdsConfig();
    LogTime("InitAfterInitFirebase", start);
}

}  // namespace game::VymInitter
