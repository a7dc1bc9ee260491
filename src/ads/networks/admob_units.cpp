/*
 * Creates the AdMob ad objects and turns their events into load and show reports. A reload first
 * passes MayReload, then makes a new ad, attaches the handlers and starts the load. Full-screen
 * handlers remember the ad they were attached to, because m_ad may hold a newer one when they run;
 * EndLoad and EndShow compare the two.
 */
#include "ads/networks/admob_units.hpp"

#include "ads/mediation/my_ads_manager.hpp"
#include "core/util/simple_log.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

using namespace sdk::admob;

MobileAds& Sdk() {
    return sdk::Service<MobileAds>();
}

}  // namespace

void MyAdmobBanner::Init() {
    m_bannerState = false;
    Log::Info("Ads create banner Admob: " + m_entry.adID);
    m_ad = Sdk().CreateBannerView(m_entry.adID, AdSize::Banner, AdPosition::Bottom);
    m_ad->OnAdLoaded.Add(this, [this] {
        // Set before the mediation is called, so that CanShow is already true if it asks this
        // unit.
        m_bannerState = true;
        MyAdsManager::getInstance().ShowBanner();
        Tell(m_onAdLoaded, true);
    });
    m_ad->OnAdFailedToLoad.Add(this, [this] {
        m_bannerState = false;
        Tell(m_onAdLoaded, false);
    });
}

// Needs the view that Init makes. The new listener replaces the previous one and is told by the
// handlers attached there.
bool MyAdmobBanner::ReloadBanner(AdListener onAdLoaded) {
    m_onAdLoaded = std::move(onAdLoaded);
    m_ad->LoadAd({});
    return true;
}

bool MyAdmobBanner::Show() {
    if (m_ad) m_ad->Show();
    return m_ad != nullptr;
}

bool MyAdmobBanner::Hide() {
    if (m_ad) m_ad->Hide();
    return m_ad != nullptr;
}

void MyAdmobBanner::Destroy() {
    if (m_ad) m_ad->Destroy();
    m_bannerState = false;
}

// A load in progress refuses even a forced reload; a loaded ad refuses only an unforced one. The
// listener is replaced before the check, so a caller refused during a load hears false now and the
// real outcome when that load ends.
template <class SdkAd>
bool AdmobFullScreenUnit<SdkAd>::MayReload(AdListener onAdLoaded, bool force) {
    this->m_onAdLoaded = std::move(onAdLoaded);
    if (!this->m_isLoadingAd && (force || !IsLoaded())) return true;
    SimpleLog::Log(this->m_isLoadingAd ? "admob Reload isloading other" : "admob Reload isLoaded");
    Tell(this->m_onAdLoaded, false);
    return false;
}

template <class SdkAd>
void AdmobFullScreenUnit<SdkAd>::Load(const char* loadedLine, const char* failedLine) {
    SdkAd* ad = this->m_ad.get();
    ad->OnAdLoaded.Add(this, [=, this] {
        Log::Info(loadedLine);
        this->EndLoad(ad, true);
    });
    ad->OnAdFailedToLoad.Add(this, [=, this](const std::string& message) {
        Log::Info(failedLine + message);
        this->EndLoad(ad, false);
    });
    // Set before LoadAd: if the outcome came during the call, setting it afterwards would leave
    // the unit marked as loading and refuse later reloads.
    this->m_isLoadingAd = true;
    ad->LoadAd({});
}

bool MyAdmobInterstitial::ReloadInterstitial(AdListener onAdLoaded, bool force) {
    if (!MayReload(std::move(onAdLoaded), force)) return false;
    if (m_ad) m_ad->Destroy();
    SimpleLog::Log("Ads create interstitial Admob: " + IdAndNetwork());
    m_ad = Sdk().CreateInterstitialAd(m_entry.adID);
    LogOn(m_ad->OnAdOpening, "HandleAdOpened event received");
    LogOn(m_ad->OnAdLeavingApplication, "HandleAdLeavingApplication event received");
    LogOn(m_ad->OnAdClosed, "HandleAdClosed event received");
    // The pointer is captured by value so that closing this ad ends only its own show, even after
    // a reload has changed m_ad.
    m_ad->OnAdClosed.Add(this, [this, ad = m_ad.get()] { EndShow(ad, true); });
    Load("HandleAdLoaded event received", "HandleFailedToReceiveAd event received with message: ");
    return true;
}

bool MyAdmobInterstitial::ShowInterstitial(AdListener onFinish) {
    m_isLoadingAd = false;
    return Show(std::move(onFinish));
}

// A show still pending reports false. If destroying the ad has already caused a report, the second
// is dropped by ShowReport.
void MyAdmobInterstitial::Destroy() {
    if (m_ad) m_ad->Destroy();
    AbandonShow();
}

// The previous ad is not destroyed here, only released by m_ad; one that is being shown stays
// alive through m_adOnScreen.
bool MyAdmobReward::ReloadRewardedVideo(AdListener onAdLoaded, bool force) {
    SimpleLog::Log("admob Reload check Loading ", m_isLoadingAd, force);
    if (!MayReload(std::move(onAdLoaded), force)) return false;
    SimpleLog::Log("Do reload reward video admob", m_entry.adID);
    Log::Info("Ads create video Admob: " + IdAndNetwork());
    m_ad = Sdk().CreateRewardedAd(m_entry.adID);
    ListenToShow(m_ad.get());
    Load("HandleRewardedAdLoaded event received", "HandleRewardedAdFailedToLoad event received with message: ");
    return true;
}

bool MyAdmobReward::ShowRewardedVideo(AdListener onFinish) {
    // Clears the last show's reward, and the loading mark too, so that the next reload is not
    // refused as already loading.
    m_rewarded = m_isLoadingAd = false;
    return Show(std::move(onFinish));
}

void MyAdmobReward::ListenToShow(RewardedAd* ad) {
    LogOn(ad->OnAdOpening, "HandleRewardedAdOpening event received");
    ad->OnAdFailedToShow.Add(this, [this, ad](const std::string& message) {
        // Dropped only if it is still the current ad; a newer one stays untouched. This comes
        // before EndShow, so a listener that asks for a reload at once is not refused because of
        // the failed ad.
        if (ad == m_ad.get()) {
            m_ad = nullptr;
            m_isLoadingAd = false;
        }
        Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
        EndShow(ad, false);
    });
    ad->OnUserEarnedReward.Add(this, [this](double amount, const std::string& type) {
        Log::Info(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}", amount, type));
        m_rewarded = true;
    });
    LogOn(ad->OnAdClosed, "HandleRewardedAdClosed event received");
    // The outcome is decided on closing: a show starts with false, OnUserEarnedReward makes it
    // true, and an ad closed without that event reports false.
    ad->OnAdClosed.Add(this, [this, ad] { EndShow(ad, m_rewarded); });
}

}  // namespace game
