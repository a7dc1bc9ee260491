/*
 * Shows ads by placement and turns the SDK's listener calls into the answers that callers wait
 * for. Load requests only store a listener, since the network loads by itself, and ready or error
 * calls then tell both load listeners. A show stores its listener and its kind before the SDK is
 * called, because OnAdsFinished needs both to decide what to report.
 */
#include "ads/networks/unity_controller.hpp"

#include "core/util/simple_log.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

using namespace sdk::unity;

Advertisement& Sdk() {
    return sdk::Service<Advertisement>();
}

}  // namespace

void UnityController::InitSDK() {
    Sdk().Initialize(Constants::UNITY_GAME_ID_ANDROID(), Constants::TEST_MODE);
}

bool UnityController::CanShowRewardedVideo(const MyAdType& entry) {
    return Sdk().IsReady(entry.adID);
}

bool UnityController::ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) {
    // An ad that is not ready gives false and leaves onFinish uncalled.
    if (!Sdk().IsReady(entry.adID)) return false;
    Log::Info("Ads Manager show rewarded Unity: " + entry.adID);
    Show(entry, std::move(onFinish), true);
    return true;
}

bool UnityController::ReloadRewardedVideo(const MyAdType&, AdListener onAdLoaded) {
    // Nothing is reported at once, even if an ad is ready; the answer is the next ready or error
    // call.
    m_onVideoLoaded = std::move(onAdLoaded);
    return true;
}

bool UnityController::CanShowInterstitial(const MyAdType& entry) {
    const bool ready = Sdk().IsReady(entry.adID);
    if (ready) SimpleLog::Log("Unity interstitial is ready: " + entry.adID);
    return ready;
}

bool UnityController::ReloadInterstitial(const MyAdType&, AdListener onAdLoaded) {
    m_onInterstitialLoaded = std::move(onAdLoaded);
    return true;
}

bool UnityController::ShowInterstitial(const MyAdType& entry, AdListener onFinish) {
    if (!Sdk().IsReady(entry.adID)) return false;
    Show(entry, std::move(onFinish), false);
    SimpleLog::Log("Ads Manager show interstitial Unity: " + entry.adID);
    return true;
}

void UnityController::Show(const MyAdType& entry, AdListener onFinish, bool rewarded) {
    m_adCallback.Expect(std::move(onFinish));
    // The finish call carries a placement and a result but not the kind of ad, so the kind is
    // remembered here.
    m_showingRewarded = rewarded;
    Sdk().Show(entry.adID);
}

void UnityController::OnEnable() {
    // Listener is a private base, so the conversion has to be made inside this class. OnDisable
    // passes the same pair to remove it.
    Sdk().AddListener({static_cast<Listener&>(*this), *this});
}

void UnityController::OnDisable() {
    Sdk().RemoveListener({static_cast<Listener&>(*this), *this});
}

void UnityController::OnAdsReady(const std::string&) {
    Log::Info("Unity ads ready");
    TellLoadListeners(true);
}

void UnityController::OnAdsError(const std::string& message) {
    Log::Info("Unity ads error " + message);
    TellLoadListeners(false);
}

void UnityController::OnAdsStarted(const std::string& placement) {
    Log::Info("Unity ads start " + placement);
}

void UnityController::OnAdsFinished(const std::string& placement, ShowResult result) {
    Log::Info("Unity ads finish " + placement);
    // A skipped interstitial was shown all the same, but a skipped rewarded ad earns nothing.
    m_adCallback.Send(result == ShowResult::Finished || (result == ShowResult::Skipped && !m_showingRewarded));
}

void UnityController::TellLoadListeners(bool loaded) const {
    // The listeners are not cleared, so each later ready or error call tells them again until a
    // reload replaces them.
    Tell(m_onVideoLoaded, loaded);
    Tell(m_onInterstitialLoaded, loaded);
}

}  // namespace game
