/*
 * Connects the token-based facade to the callback-based ad utilities. Each full-screen show
 * creates a token, gives a copy to the callback and returns it, so the caller can wait for a
 * result that is set later. Readiness queries also record their time, which the load calls read to
 * decide whether to reload. Tracking values come from the parameters, and a missing one is logged
 * without stopping the show.
 */
#include "ads/services/vym_ads_service.hpp"

#include "ads/mediation/ad_utils.hpp"

namespace game {
namespace {

using namespace AdsSystem::ParametersWhereReason;
using enum ShowAdsResult;

constexpr double kFreshQuery = 0.1;  ///< Seconds.

std::string Tracking(const AdsParameters& parameters, const char* key, const char* complaint) {
    const auto value = Find(parameters, key);
    if (!value) Log::Error(complaint);
    // The fallback text is passed on as the tracking value.
    return value.value_or("unknow");
}

}  // namespace

bool VymAdsService::IsInterstitialReady() {
    m_lastTimeCallIsInterstitialAdReady = Time::RealNow();
    return AdUtils::CanShowInterstitial();
}

void VymAdsService::LoadInterstitial() {
    // A load soon after a readiness query is skipped: with a query at 10.00 s, a load at 10.05 s
    // does nothing and one at 10.20 s reloads.
    if (Time::RealNow() - m_lastTimeCallIsInterstitialAdReady >= kFreshQuery) AdUtils::ReloadInterstitial(nullptr);
}

AdsToken VymAdsService::ShowInterstitial(AdsParameters parameters) {
    const AdsToken token;
    const std::string where = Tracking(parameters, kWhere, "Lib VYM yêu cầu tracking interstitial show where!");
    // The callback tells only whether the ad was shown, so a shown interstitial ends as Skipped
    // and never as Finished.
    AdUtils::ShowInterstitial(where, [token](bool shown) { token.SetResult(shown ? Skipped : Failed); });
    return token;
}

bool VymAdsService::IsRewardedReady() {
    m_lastTimeCallIsRewardedAdReady = Time::RealNow();
    return AdUtils::CanShowRewardedVideo();
}

void VymAdsService::LoadRewarded() {
    if (Time::RealNow() - m_lastTimeCallIsRewardedAdReady >= kFreshQuery) AdUtils::ReloadRewardedVideo(nullptr);
}

AdsToken VymAdsService::ShowRewarded(AdsParameters parameters) {
    const AdsToken token;
    const std::string where = Tracking(parameters, kWhere, "Lib VYM yêu cầu tracking reward show where!");
    const std::string reason = Tracking(parameters, kReason, "Lib VYM yêu cầu tracking reward show by button name!");
    // False becomes Skipped whatever its cause, so this callback never gives Failed. The reason is
    // the main argument, and the place travels as an extra parameter.
    AdUtils::ShowRewardedVideo(reason, [token](bool earned) { token.SetResult(earned ? Finished : Skipped); },
                               {{"ad_reward_location", where}});
    return token;
}

AdsToken VymAdsService::ShowBanner(BannerPosition, BannerSize, AdsParameters) {
    // The manager decides position and size, and its immediate answer becomes the result.
    return AdsToken::CreateFinished(MyAdsManager::getInstance().ShowBanner() ? BannerSuccess : BannerFailed);
}

void VymAdsService::HideBanner() {
    AdUtils::HideBanner();
}

}  // namespace game
