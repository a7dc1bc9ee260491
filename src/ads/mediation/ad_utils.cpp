/*
 * Puts retries, analytics and awaitable tokens around the show calls of MyAdsManager. A rewarded
 * request tries once directly and hands further tries to RetryAd2, while an interstitial request
 * runs wholly in a routine around AttemptInterstitials. Both stop early when the device is
 * offline.
 */
#include "ads/mediation/ad_utils.hpp"

#include "core/util/simple_log.hpp"
#include "engine/platform/device.hpp"
#include "services/partner/jq_game_log.hpp"

namespace game {
namespace {

using namespace JQGameLogCode;

MyAdsManager& Mediation() {
    return MyAdsManager::getInstance();
}

bool IsOnline() {
    return State<engine::Device>().internetReachable;
}

AdListener Completing(const TokenWait<bool>& token) {
    return [token](bool outcome) {
        // The token takes the first outcome; a later one is dropped.
        if (!token.IsFinished()) token.SetResult(outcome);
    };
}

// Runs after a first try has failed. With 2 retries it waits and tries up to twice more; with 0 it
// calls onUsedUp at once.
Routine RetryAd2(AdListener onDone, Callback<> onUsedUp) {
    const int retries = Mediation().m_RetryAdTime;
    const float delay = Mediation().m_RetryAdDelay;
    for (int retry = 0; retry < retries; ++retry) {
        JQGameLog::LogAdRetry(retry + 1);
        SimpleLog::Log("Retry show reward", retry);
        co_await engine::RealSeconds(delay);
        // True means onDone will carry the outcome, so onUsedUp must not run as well.
        if (Mediation().ShowRewardVideo(onDone)) co_return;
    }
    onUsedUp();
}

Task<bool> AttemptInterstitials(std::string place) {
    const int retries = Mediation().m_RetryAdTime;
    const float delay = Mediation().m_RetryAdDelay;
    // The first attempt is not a retry, hence the <=: 2 retries allow 3 attempts.
    for (int attempt = 0; attempt <= retries; ++attempt) {
        JQGameLog::LogAdRetry(attempt + 1);
        const TokenWait<bool> shown = AdUtils::ShowInterstitialAsync(place);
        co_await shown;
        if (shown.Result() || !IsOnline()) co_return shown.Result();
        co_await engine::RealSeconds(delay);
    }
    co_return false;
}

}  // namespace

void AdUtils::ReloadRewardedVideo(AdListener onAdLoaded) {
    getInstance().m_OnStartReloadRewarded.Invoke();
    Mediation().CheckReloadRewardVideo(std::move(onAdLoaded), MyAdsManager::kReloadTimeOut);
}

void AdUtils::ShowRewardedVideo(const std::string& buttonName, const AdListener& result,
                                const BoxedTable& customLogData) {
    SimpleLog::Log("Call show reward video");
    JQGameLog::LogAdEvent(ad_button_click, buttonName, customLogData);
    // Captures by value, since the ending can come long after the caller's arguments are gone.
    const auto end = [=](const char* event, bool earned) {
        JQGameLog::LogAdEvent(event, buttonName, customLogData);
        Tell(result, earned);
    };
    const AdListener onDone = [end](bool earned) { end(earned ? ad_got_reward : ad_reward_skip, earned); };
    if (Mediation().ShowRewardVideo(onDone)) return;
    // Offline, the caller hears false at once and no retry is started.
    if (!IsOnline()) return Tell(result, false);
    getInstance().StartRoutine(RetryAd2(onDone, [end] { end(ad_reward_fail, false); }));
}

TokenWait<bool> AdUtils::ShowrRewardedVideoAsync(const std::string& buttonName, const BoxedTable& customLogData) {
    const TokenWait<bool> earned;
    ShowRewardedVideo(buttonName, Completing(earned), customLogData);
    return earned;
}

void AdUtils::ReloadInterstitial(AdListener onAdLoaded) {
    getInstance().m_OnStartReloadInterstitial.Invoke();
    Mediation().CheckReloadInterstitial(std::move(onAdLoaded), MyAdsManager::kReloadTimeOut);
}

void AdUtils::ShowInterstitial(const std::string& place, AdListener result) {
    JQGameLog::LogAdEvent(ad_interstitial_show, place);
    engine::StartAsync(engine::Owner::None(), TryShowInterstitial(place, std::move(result)));
}

Routine AdUtils::TryShowInterstitial(std::string place, AdListener onFinish) {
    bool shown = false;
    try {
        shown = co_await AttemptInterstitials(place);
        JQGameLog::LogAdEvent(shown ? ad_interstitial_success : ad_interstitial_fail, place);
    } catch (...) {
        engine::Report(std::current_exception());
    }
    // Outside the try block, so the caller gets an answer even if an attempt throws; shown is then
    // still false.
    Tell(onFinish, shown);
}

TokenWait<bool> AdUtils::ShowInterstitialAsync(const std::string&) {
    const TokenWait<bool> shown;
    // The returned bool can be ignored, because a failed start also reaches the listener and
    // completes the token.
    Mediation().ShowInterstitial(Completing(shown));
    return shown;
}

}  // namespace game
