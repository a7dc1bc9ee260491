/*
 * Passes each call on to the unit that InitBanner, InitInterstitial or InitRewardAds made for the
 * entry's adID. An adID that was not initialised for that kind of ad gives false. Loading, showing
 * and reporting happen in the units themselves.
 */
#include "ads/networks/admob_controller.hpp"

#include "core/util/simple_log.hpp"

namespace game {

// Each unit is released before its map is emptied, so a show still waiting for its report gets
// false while its unit exists. Rewarded units have no Destroy of their own and only abandon their
// show. Until units are initialised again, calls for them return false.
void AdmobController::ClearAds() {
    m_listBanner.Clear(&MyAdmobBanner::Destroy);
    m_listInterstitial.Clear(&MyAdmobInterstitial::Destroy);
    m_listRewardedVideo.Clear(&MyAdmobReward::AbandonShow);
}

bool AdmobController::CanShowRewardedVideo(const MyAdType& entry) {
    return m_listRewardedVideo.Ask(entry, &MyAdmobReward::CanShowRewardedVideo);
}

bool AdmobController::ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) {
    Log::Info("Admob show reward: " + entry.adID);
    // Ask would return false for an unknown unit without telling the listener, so it is told here.
    // A known unit that has no ad reports false itself, which keeps it to one report in both
    // cases.
    if (!m_listRewardedVideo.Find(entry)) Tell(onFinish, false);
    return m_listRewardedVideo.Ask(entry, &MyAdmobReward::ShowRewardedVideo, onFinish);
}

bool AdmobController::ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) {
    SimpleLog::Log("Check reload admob: ", entry.adID);
    if (!m_listRewardedVideo.Find(entry)) Log::Info("Check reload admob " + entry.adID + ": no such unit");
    // The final false means not forced: an ad that is already loaded is kept, and the listener
    // hears false.
    return m_listRewardedVideo.Ask(entry, &MyAdmobReward::ReloadRewardedVideo, onAdLoaded, false);
}

bool AdmobController::CanShowInterstitial(const MyAdType& entry) {
    Log::Info("Admob interstitial check can show:" + entry.adID);
    const MyAdmobInterstitial* unit = m_listInterstitial.Find(entry);
    if (!unit) return false;
    const bool canShow = unit->CanShowInterstitial();
    Log::Info(fmt::format("Admob interstitial check can show : {} - {}", BoolText(canShow), entry.adID));
    return canShow;
}

bool AdmobController::ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) {
    MyAdmobInterstitial* unit = m_listInterstitial.Find(entry);
    if (unit) unit->ReloadInterstitial(std::move(onAdLoaded), false);
    // Says only that the unit exists. It is true even if the unit declined the reload because an
    // ad was loading or ready, unlike the rewarded version, which returns the unit's own answer.
    return unit != nullptr;
}

bool AdmobController::ShowInterstitial(const MyAdType& entry, AdListener onFinish) {
    Log::Info("Admob show interstitial: " + entry.adID);
    return m_listInterstitial.Ask(entry, &MyAdmobInterstitial::ShowInterstitial, onFinish);
}

bool AdmobController::ReloadBanner(const MyAdType& entry, AdListener onAdLoaded) {
    return m_listBanner.Ask(entry, &MyAdmobBanner::ReloadBanner, onAdLoaded);
}

bool AdmobController::ShowBanner(const MyAdType& entry) {
    Log::Info("Admob show banner: " + entry.adID);
    return m_listBanner.Ask(entry, &MyAdmobBanner::Show);
}

}  // namespace game
