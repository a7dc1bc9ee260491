/*
 * Wraps the SDK's ad objects in units that can be loaded, shown and loaded again. A reload creates
 * a new ad, attaches its handlers and only then calls LoadAd, so no early event is missed.
 * Handlers capture the raw pointer of their own ad and compare it with m_ad, which keeps a late
 * event of a replaced ad from changing the state of the current one. Full-screen units share the
 * load and close steps, and the rewarded unit adds its reward events.
 */
#include "ads/networks/audience_network_units.hpp"

#include "core/util/simple_log.hpp"
#include "sdk/service.hpp"

namespace game {
namespace {

using namespace sdk::audience;

AudienceNetwork& Sdk() {
    return sdk::Service<AudienceNetwork>();
}

}  // namespace

bool MyFBBanner::ReloadBanner(AdListener onAdLoaded) {
    m_onAdLoaded = std::move(onAdLoaded);
    Log::Info("Ads create banner FAN: " + IdAndNetwork());
    // m_ad has to be set before LoadAd, because EndLoad accepts only events of the view held
    // there.
    m_ad = Sdk().CreateAdView(m_entry.adID, AdSize::BANNER_HEIGHT_50);
    AdView* view = m_ad.get();
    view->Register(*m_controller);
    LogOn(view->didLoad, "Ad view loaded.");
    view->didLoad.Add(this, [this, view] { EndLoad(view, true); });
    view->didFailWithError.Add(this, [this, view](const std::string& error) {
        Log::Info("Ad view failed to load with error: " + error);
        EndLoad(view, false);
    });
    LogOn(view->willLogImpression, "Ad view logged impression.");
    LogOn(view->didClick, "Ad view clicked.");
    view->LoadAd();
    return true;
}

void MyFBBanner::EndLoad(const AdView* view, bool loaded) {
    // If a reload has replaced view A with B, a late event of A arrives with A's pointer, differs
    // from m_ad and is dropped, so the new listener hears only about B.
    if (view != m_ad.get()) return;
    m_state = loaded;
    Tell(m_onAdLoaded, loaded);
}

bool MyFBBanner::ShowBanner() {
    if (m_ad) m_ad->Show(AdPosition::BOTTOM);
    // True means that a view exists, whether or not its load has ended; CanShowBanner also checks
    // the load.
    return m_ad != nullptr;
}

bool MyFBBanner::HideBaner() {
    if (!m_ad) return false;
    // m_ad is emptied before Dispose, so a load event raised during disposal no longer matches and
    // is ignored.
    std::exchange(m_ad, nullptr)->Dispose();
    m_state = false;
    return true;
}

void MyFBFullScreenAd::ClearAd() {
    if (m_ad) m_ad->Dispose();
    AbandonShow();
}

bool MyFBFullScreenAd::MayReload(AdListener onAdLoaded) {
    // The listener is replaced even when the reload is then refused, so a call made during a load
    // drops the earlier listener.
    m_onAdLoaded = std::move(onAdLoaded);
    return !m_isLoaded && !m_isLoadingAd;
}

void MyFBFullScreenAd::Load(std::shared_ptr<Ad> newAd, bool closeCounts) {
    m_ad = std::move(newAd);
    m_isLoadingAd = true;
    Ad* ad = m_ad.get();
    ad->Register(*m_controller);
    ad->didLoad.Add(this, [this, ad] { OnLoadEnded(ad, true); });
    ad->didFailWithError.Add(this, [this, ad] { OnLoadEnded(ad, false); });
    ad->didClose.Add(this, [this, ad, closeCounts] {
        ad->Dispose();
        EndShow(ad, closeCounts);
    });
    ad->LoadAd();
}

bool MyFBFullScreenAd::ShowLoaded(AdListener onFinish) {
    SimpleLog::Log(m_ad ? "FAN Ads show" : "FAN ad is missing");
    // Clearing both flags uses up the loaded ad: CanShow turns false, and MayReload accepts the
    // next load from here on.
    m_isLoaded = m_isLoadingAd = false;
    return Show(std::move(onFinish));
}

void MyFBFullScreenAd::OnLoadEnded(const Ad* ad, bool loaded) {
    // Only the current ad may change m_isLoaded, while EndLoad is called for an older one too.
    if (ad == m_ad.get()) m_isLoaded = loaded;
    EndLoad(ad, loaded);
}

bool MyFBInterstitial::ReloadInterstitial(AdListener onAdLoaded) {
    if (!MayReload(std::move(onAdLoaded))) return false;
    const auto ad = Sdk().CreateInterstitialAd(m_entry.adID);
    LogOn(ad->didLoad, "Interstitial ad loaded.");
    ad->didFailWithError.Add(
        this, [](const std::string& error) { Log::Info("Interstitial ad failed to load with error: " + error); });
    LogOn(ad->willLogImpression, "Interstitial ad logged impression.");
    LogOn(ad->didClick, "Interstitial ad clicked.");
    LogOn(ad->didClose, "Interstitial ad did close.");
    // The log handlers come first because Load starts the request. An interstitial has nothing to
    // earn, so closing it counts as success.
    Load(ad, true);
    return true;
}

bool MyFBRewardAd::ReloadRewardedVideo(AdListener onAdLoaded) {
    if (!MayReload(std::move(onAdLoaded))) return false;
    Log::Info("Ads create video FAN: " + IdAndNetwork());
    const auto ad = Sdk().CreateRewardedVideoAd(m_entry.adID);
    Listen(ad.get());
    // A close alone earns nothing. A full view reports true from the complete event first, and the
    // false of the later close then has no effect.
    Load(ad, false);
    return true;
}

bool MyFBRewardAd::ShowRewardedVideo(AdListener onFinish) {
    m_rewarded = true;
    return ShowLoaded(std::move(onFinish));
}

void MyFBRewardAd::Listen(RewardedVideoAd* ad) {
    ad->didSucceed.Add(this, [this, ad] {
        SimpleLog::Log("Fan Ad Success", m_rewarded);
        if (ad == m_ad.get()) m_isLoadingAd = false;
    });
    ad->complete.Add(this, [this, ad] {
        m_rewarded = true;
        SimpleLog::Log("Fan Ad Complete", m_rewarded);
        EndShow(ad, true);
    });
    ad->didFail.Add(this, [this, ad] { OnLoadEnded(ad, false); });
    ad->didFailWithError.Add(this, [](const std::string& error) { SimpleLog::Log("FAN failed with error", error); });
    ad->didClose.Add(this, [this] { SimpleLog::Log("Fan Ad Close", std::exchange(m_rewarded, false)); });
}

}  // namespace game
