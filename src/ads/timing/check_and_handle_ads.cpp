/*
 * Times the ads that no button asks for: a banner shortly after the start and an interstitial on
 * the return to the game. The single instance starts both as routines, which wait out frames and
 * real seconds before they ask AdsManager. The end times of the last full-screen ads also come
 * from AdsManager, so the resume path takes account of ads started elsewhere.
 */
#include "ads/timing/check_and_handle_ads.hpp"

#include "ads/mediation/ad_utils.hpp"
#include "ads/timing/ads_config_library.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {

using Instance = SingleInstance<CheckAndHandleAds_Vym>;

void CheckAndHandleAds_Vym::InitInstanceIfNot() {
    Instance::GetOrCreate("Check And Handle Ads VYM", Lifetime::Application);
}

void CheckAndHandleAds_Vym::OnCreate() {
    // A second instance fails the claim and returns before it subscribes, so transitions are
    // handled once.
    if (!Instance::Claim(*this, Lifetime::Application, "Chỉ nên có một CheckAndHandleAds_Vym --> xóa")) return;
    SceneTransitioner::eventStatic().onTransitionEnd.Add(this, &CheckAndHandleAds_Vym::OnSceneTransitionEnd);
}

void CheckAndHandleAds_Vym::OnStart() {
    Log::Info("CheckAndHandleAds_Vym - Start ShowBannerDelay");
    StartRoutine(ShowBannerDelay());
}

Routine CheckAndHandleAds_Vym::ShowBannerDelay() {
    co_await engine::EndsOfFrames(15);
    co_await engine::RealSeconds(1);
    AdsManager::ShowBannerAds();
}

Routine CheckAndHandleAds_Vym::ShowBannerUntilTrue() {
    // The flag is read only between attempts; each failure waits a random 4 to 6 real seconds
    // before the next.
    while (!bannerShowed) {
        const ShowAdsResult result = (co_await AdsManager::ShowBannerAds().ForAwait()).Result();
        Log::Info(fmt::format("CheckAndHandleAds_Vym - Show banner result: {}", ToString(result)));
        if (result == ShowAdsResult::BannerSuccess) break;
        co_await engine::RealSeconds(Random::Range(4.0f, 6.0f));
    }
}

void CheckAndHandleAds_Vym::OnSceneTransitionEnd(const std::string&) {
    if (!AdUtils::CanShowInterstitial()) Log::Info("CheckAndHandleAds_Vym - CheckReloadInterstitial");
    if (!AdUtils::CanShowRewardedVideo()) Log::Info("CheckAndHandleAds_Vym - CheckReloadRewardVideo");
}

void CheckAndHandleAds_Vym::OnApplicationPause(bool paused) {
    if (paused || !AdsConfigLibrary::interstitial_resume_game()) return;
    Log::Info("Qua điều kiện 1");
    StartRoutine(ShowInterstitialOnResume());
}

Routine CheckAndHandleAds_Vym::ShowInterstitialOnResume() {
    constexpr double kQuietAfterAnAd = 3;
    while (AdsManager::IsShowingRewardedOrInterstitial()) co_await engine::NextFrame();
    co_await engine::EndsOfFrames(5);
    // Read after the waits above, so an ad that closed during them counts. If it ended at 100 s, a
    // check at 102.5 s or exactly 103 s shows nothing.
    const double lastEnd = std::max(AdsManager::lastTimeEndShowRewarded(), AdsManager::lastTimeEndShowInterstitial());
    if (Time::RealNow() - lastEnd <= kQuietAfterAnAd) co_return;
    Log::Info("Xem quảng cáo khi resume game");
    AdsManager::ShowInterstitialAds("resume game");
}

}  // namespace game
