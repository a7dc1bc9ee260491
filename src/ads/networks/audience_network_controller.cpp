/*
 * Passes each ad request to the unit kept for its entry in one of three maps: banners,
 * interstitials and rewarded videos. Creating a unit starts its first load, so an entry has to be
 * created before show, reload and readiness calls can reach it. The units work with the SDK and
 * report to the listener passed along; the controller itself reports only when a show finds no
 * unit.
 */
#include "ads/networks/audience_network_controller.hpp"

#include "core/util/simple_log.hpp"

namespace game {

void AudienceNetworkController::ClearAds() {
    m_listBanner.Clear(&MyFBBanner::Destroy);
    m_listInterstitial.Clear(&MyFBInterstitial::ClearAd);
    m_listRewardedVideo.Clear(&MyFBRewardAd::ClearAd);
}

void AudienceNetworkController::CreateRewardedVideo(const MyAdType& entry) {
    Log::Info(fmt::format("Ads create video FAN: {} - {}", entry.adID, entry.adType));
    // No listener goes with this first load, so its outcome is seen through CanShowRewardedVideo.
    m_listRewardedVideo.Add(entry, GetObject()).ReloadRewardedVideo(nullptr);
}

bool AudienceNetworkController::CanShowRewardedVideo(const MyAdType& entry) {
    return m_listRewardedVideo.Ask(entry, &MyFBRewardAd::CanShowRewardedVideo);
}

bool AudienceNetworkController::ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) {
    MyFBRewardAd* unit = m_listRewardedVideo.Find(entry);
    SimpleLog::Log(unit ? "FAN Ads show" : "FAN ad is missing");
    // Without a unit nobody else would answer the listener, so it is told false here. The move on
    // the next line runs only when a unit exists.
    if (!unit) Tell(onFinish, false);
    return unit && unit->ShowRewardedVideo(std::move(onFinish));
}

bool AudienceNetworkController::ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) {
    return m_listRewardedVideo.Ask(entry, &MyFBRewardAd::ReloadRewardedVideo, onAdLoaded);
}

void AudienceNetworkController::CreateInterstitial(const MyAdType& entry) {
    SimpleLog::Log("Create fb interstitial ", entry.adID);
    m_listInterstitial.Add(entry, GetObject()).ReloadInterstitial(nullptr);
}

MyFBInterstitial* AudienceNetworkController::FindInterstitial(const MyAdType& entry) const {
    MyFBInterstitial* unit = m_listInterstitial.Find(entry);
    if (!unit) Log::Info("FAN interstitial is missing: " + entry.adID);
    return unit;
}

bool AudienceNetworkController::CanShowInterstitial(const MyAdType& entry) {
    Log::Info("FAN interstitial check can show:" + entry.adID);
    const MyFBInterstitial* unit = FindInterstitial(entry);
    return unit && unit->CanShowInterstitial();
}

bool AudienceNetworkController::ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) {
    MyFBInterstitial* unit = FindInterstitial(entry);
    // True means that the unit exists, not that a load began. If its ad is already loaded, the
    // unit keeps the new listener and returns false, yet this returns true.
    if (!unit) return false;
    SimpleLog::Log("Ads reload interstitial FAN:" + entry.adID);
    unit->ReloadInterstitial(std::move(onAdLoaded));
    return true;
}

bool AudienceNetworkController::ShowInterstitial(const MyAdType& entry, AdListener onFinish) {
    MyFBInterstitial* unit = FindInterstitial(entry);
    if (!unit) {
        Tell(onFinish, false);
        return false;
    }
    SimpleLog::Log("Show interstitial FAN", entry.adID);
    return unit->ShowInterstitial(std::move(onFinish));
}

bool AudienceNetworkController::ReloadBanner(const MyAdType& entry, AdListener onAdLoaded) {
    return m_listBanner.Ask(entry, &MyFBBanner::ReloadBanner, onAdLoaded);
}

}  // namespace game
