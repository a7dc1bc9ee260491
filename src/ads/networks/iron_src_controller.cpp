/*
 * Drives one shared SDK agent, which holds a single ad of each type, so entries do not select
 * anything here. OnStart attaches handlers for the SDK's events, and requests then store a
 * listener and return, with the outcome arriving later through a handler. Load results go to the
 * two load listeners, show results to the two ShowReport members, and banner results to
 * m_bannerLoaded. Handlers are attached apart from InitSDK, so initialising again adds no second
 * set.
 */
#include "ads/networks/iron_src_controller.hpp"

#include "ads/mediation/my_ads_manager.hpp"
#include "core/util/simple_log.hpp"
#include "sdk/ads/iron_source.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

namespace iron = sdk::ironsource;

iron::Agent& Sdk() {
    return sdk::Service<iron::Agent>();
}

}  // namespace

void IronSrcController::InitSDK() {
    std::vector adUnits{iron::AdUnit::RewardedVideo, iron::AdUnit::Interstitial};
    // The banner unit is requested only if banners are wanted at the moment of this call.
    if (MyAdsManager::ShouldShowBanner()) adUnits.push_back(iron::AdUnit::Banner);
    Sdk().init(BuildConfigs::Required().IronSrcKey, adUnits);
    Sdk().shouldTrackNetworkState(true);
}

void IronSrcController::OnStart() {
    ListenToRewardedVideos();
    ListenToInterstitials();
    ListenToBanners();
}

void IronSrcController::ListenToRewardedVideos() {
    // Fires on every change of availability, so the listener can hear false as well as true, and
    // more than once.
    Sdk().onRewardedVideoAvailabilityChangedEvent.Add(this,
                                                      [this](bool available) { Tell(m_onVideoLoaded, available); });
    // The reward event only sets a flag; the close event sends it. After a show has reset the
    // flag, reward then close reports true, and close alone reports false.
    Sdk().onRewardedVideoAdRewardedEvent.Add(this, [this] { m_isReward = true; });
    Sdk().onRewardedVideoAdShowFailedEvent.Add(this, [this] { m_onVideoFinish.Send(false); });
    Sdk().onRewardedVideoAdClosedEvent.Add(this, [this] {
        SimpleLog::Log("IS:rewarded show success");
        m_onVideoFinish.Send(m_isReward);
    });
}

void IronSrcController::ListenToInterstitials() {
    Sdk().onInterstitialAdReadyEvent.Add(this, [this] {
        SimpleLog::Log("IS:inter load success");
        Tell(m_onInterstitialLoaded, true);
    });
    Sdk().onInterstitialAdLoadFailedEvent.Add(this, [this] { Tell(m_onInterstitialLoaded, false); });
    // A started interstitial is only logged. Its listener waits for the close, which reports true,
    // or for a failed show, which reports false.
    Sdk().onInterstitialAdShowSucceededEvent.Add(this, [] { SimpleLog::Log("IS:inter show success"); });
    Sdk().onInterstitialAdShowFailedEvent.Add(this, [this] {
        SimpleLog::Log("IS:inter show fail");
        m_onInterstitialFinish.Send(false);
    });
    Sdk().onInterstitialAdClosedEvent.Add(this, [this] {
        SimpleLog::Log("IS:inter close");
        m_onInterstitialFinish.Send(true);
    });
}

void IronSrcController::ListenToBanners() {
    Sdk().onBannerAdLoadedEvent.Add(this, [this] {
        SimpleLog::Log("IS:banner load success");
        // Set before the manager is called: if that call leads to ShowBanner below, a false flag
        // would start another load instead of displaying the banner.
        m_bannerLoaded = true;
        MyAdsManager::getInstance().ShowBanner();
    });
    Sdk().onBannerAdLoadFailedEvent.Add(this, [this] {
        SimpleLog::Log("IS:banner load fail");
        m_bannerLoaded = false;
    });
}

bool IronSrcController::CanShowRewardedVideo(const MyAdType&) {
    return Sdk().isRewardedVideoAvailable();
}

bool IronSrcController::ShowRewardedVideo(const MyAdType& entry, AdListener onFinish) {
    // On false the listener is neither kept nor called, so the return value is the only answer.
    if (!CanShowRewardedVideo(entry)) return false;
    // Clears the reward of an earlier show, which would otherwise count for this one if it is
    // closed early.
    m_isReward = false;
    m_onVideoFinish.Expect(std::move(onFinish));
    Sdk().showRewardedVideo();
    return true;
}

bool IronSrcController::ReloadRewardedVideo(const MyAdType& entry, AdListener onAdLoaded) {
    m_onVideoLoaded = std::move(onAdLoaded);
    // An available video is reported at once, inside this call. Otherwise the SDK is initialised
    // again and the answer comes with the next availability event.
    if (CanShowRewardedVideo(entry)) {
        Tell(m_onVideoLoaded, true);
    } else {
        SimpleLog::Log("IS:Reload reward irc");
        InitSDK();
    }
    return true;
}

void IronSrcController::InitInterstitial(const MyAdType&) {
    Sdk().loadInterstitial();
}

bool IronSrcController::CanShowInterstitial(const MyAdType&) {
    return Sdk().isInterstitialReady();
}

bool IronSrcController::ReloadInterstitial(const MyAdType& entry, AdListener onAdLoaded) {
    m_onInterstitialLoaded = std::move(onAdLoaded);
    // Works like the rewarded reload, except that a missing ad is requested with loadInterstitial
    // and no new initialisation.
    if (CanShowInterstitial(entry)) {
        Tell(m_onInterstitialLoaded, true);
    } else {
        SimpleLog::Log("IS:Reload inter irc");
        Sdk().loadInterstitial();
    }
    return true;
}

bool IronSrcController::ShowInterstitial(const MyAdType&, AdListener onFinish) {
    m_onInterstitialFinish.Expect(std::move(onFinish));
    Sdk().showInterstitial();
    // True says only that the show was requested; success or failure reaches onFinish through the
    // events.
    return true;
}

void IronSrcController::InitBanner(const MyAdType&) {
    Sdk().loadBanner(iron::BannerSize::SMART, iron::BannerPosition::BOTTOM);
}

bool IronSrcController::ReloadBanner(const MyAdType& entry, AdListener) {
    SimpleLog::Log("IS:Reload banner irc");
    // The outcome goes to m_bannerLoaded through the banner events, not to the listener.
    InitBanner(entry);
    return true;
}

void IronSrcController::HideBannerAll() {
    Sdk().hideBanner();
}

bool IronSrcController::ShowBanner(const MyAdType& entry) {
    SimpleLog::Log(std::string("IS:Show banner irc ") + BoolText(m_bannerLoaded));
    if (!m_bannerLoaded) {
        // Starts a load and returns false for now. When the banner arrives, its loaded event asks
        // the manager to show it.
        ReloadBanner(entry, nullptr);
        return false;
    }
    Sdk().displayBanner();
    return true;
}

bool IronSrcController::HideBanner(const MyAdType&) {
    // There is one banner for all entries. It stays loaded while hidden, so ShowBanner can display
    // it again without a load.
    HideBannerAll();
    return true;
}

void IronSrcController::DestroyBanner() {
    Sdk().destroyBanner();
    // After destruction the next ShowBanner has to load a new banner first.
    m_bannerLoaded = false;
}

}  // namespace game
