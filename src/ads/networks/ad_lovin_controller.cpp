/*
 * Drives the AppLovin SDK, which answers through one stream of text events instead of a callback
 * for each ad. A show stores its listener in a ShowReport, and a later event settles it from
 * onAppLovinEventReceived. The hidden events also request the next ad, so the stock is refilled
 * after each one.
 */
#include "ads/networks/ad_lovin_controller.hpp"

#include "core/config/build_configs.hpp"
#include "sdk/ads/app_lovin.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

using namespace sdk::applovin;

AppLovin& Sdk() {
    return sdk::Service<AppLovin>();
}

}  // namespace

void AdLovinController::InitSDK() {
    Sdk().SetSdkKey(BuildConfigs::Required().AppLovinKey);
    Sdk().InitializeSdk();
}

void AdLovinController::OnBecameInstance() {
    Sdk().SetEventReceiver({this, &AdLovinController::onAppLovinEventReceived});
}

// Events are recognised by a piece of their text, and the first branch that matches wins. An
// approved reward only sets the flag; the listener hears of it when the ad is hidden.
void AdLovinController::onAppLovinEventReceived(const std::string& event) {
    const auto says = [&](const char* part) { return event.find(part) != std::string::npos; };
    if (says(kRewardApproved)) {
        m_isReward = true;
    } else if (says(kRewardedLoaded) || says(kRewardedLoadFailed)) {
        Tell(m_OnRewardedVideoLoaded, says(kRewardedLoaded));
    } else if (says(kRewardedHidden)) {
        Sdk().LoadRewardedInterstitial();
        m_onVideoFinish.Send(m_isReward);
    } else if (says(kInterstitialHidden)) {
        Sdk().PreloadInterstitial();
        m_onInterstitialFinish.Send(true);
    } else if (says(kShowFailed)) {
        // This branch does not tell the two kinds apart, so both reports get false. The one with
        // no show pending holds an empty listener, and nothing happens there.
        m_onVideoFinish.Send(false);
        m_onInterstitialFinish.Send(false);
    }
}

bool AdLovinController::CanShowRewardedVideo(const MyAdType&) {
    return Sdk().IsIncentInterstitialReady();
}

bool AdLovinController::ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) {
    if (!CanShowRewardedVideo(entry)) return false;
    // Cleared for each show, or a reward earned in an earlier one would count again.
    m_isReward = false;
    // Stored before the SDK is called, so that an event raised during the call already finds its
    // listener.
    m_onVideoFinish.Expect(std::move(onFinish));
    Sdk().ShowRewardedInterstitial();
    return true;
}

bool AdLovinController::ReloadRewardedVideo(const MyAdType&, AdListener) {
    Sdk().LoadRewardedInterstitial();
    return true;
}

bool AdLovinController::CanShowInterstitial(const MyAdType&) {
    return Sdk().HasPreloadedInterstitial();
}

bool AdLovinController::ReloadInterstitial(const MyAdType&, AdListener) {
    Sdk().PreloadInterstitial();
    return true;
}

bool AdLovinController::ShowInterstitial(const MyAdType&, AdListener onFinish) {
    m_onInterstitialFinish.Expect(std::move(onFinish));
    Sdk().ShowInterstitial();
    return true;
}

}  // namespace game
