/*
 * Turns the kit's show calls and separate events into tokens that finish with a result. A
 * full-screen show puts a token into the slot for its ad type and returns a copy to the caller,
 * and the matching kit event later empties the slot and finishes the token. A filled slot
 * therefore means that a show is running. Banners have no slot and finish at once.
 */
#include "ads/services/ads_service_mobile_kit.hpp"

#include "sdk/service.hpp"

namespace game {
namespace {

namespace adskit = sdk::adskit;
using adskit::AdsKit;
using enum ShowAdsResult;

constexpr auto kPlacement = adskit::AdPlacement::Default;

AdsKit& Kit() {
    return sdk::Service<AdsKit>();
}

void Release(std::optional<AdsToken>& held, ShowAdsResult result) {
    // The slot is emptied before the result is set, so code that reacts to the result can already
    // start another show. An empty slot makes this a no-op.
    if (const auto token = std::exchange(held, std::nullopt)) token->SetResult(result);
}

AdsToken Show(bool ready, std::optional<AdsToken>& held, auto show, adskit::AdNetwork network) {
    // Not ready gives Failed, even while a show is running; ready with a filled slot gives
    // Pending. Neither case touches the running show.
    if (!ready || held) return AdsToken::CreateFinished(ready ? Pending : Failed);
    // The copy is needed because the slot may be empty again by the time of the return, for
    // example after a failed call.
    const AdsToken token = held.emplace();
    if (!engine::Guard([&] { (Kit().*show)(network, kPlacement); })) Release(held, Failed);
    return token;
}

}  // namespace

void AdsServiceMobileKit::OnStart() {
    const auto endOn = [this](AdsKit::AdEvent& event, AdNetwork own, auto& held, ShowAdsResult result) {
        // The slot is captured by reference since it is a member that outlives this call, while
        // the network and result are copied.
        event.Add(this, [=, &held](AdNetwork network, adskit::AdPlacement) {
            // The kit's events cover all networks, so those of another one must not end this show.
            if (network == own) Release(held, result);
        });
    };
    // The network getters are virtual and pure in this class, so they are called here and not in a
    // constructor.
    endOn(Kit().interstitialCompleted, interstitialAdNetwork(), m_twShowInterstitialAd, Finished);
    endOn(Kit().interstitialFailed, interstitialAdNetwork(), m_twShowInterstitialAd, Failed);
    endOn(Kit().rewardedCompleted, rewardedAdNetwork(), m_twShowRewardedAd, Finished);
    endOn(Kit().rewardedSkipped, rewardedAdNetwork(), m_twShowRewardedAd, Skipped);
    endOn(Kit().rewardedFailed, rewardedAdNetwork(), m_twShowRewardedAd, Failed);
}

bool AdsServiceMobileKit::IsInterstitialReady() {
    return Kit().IsInterstitialReady(interstitialAdNetwork(), kPlacement);
}

void AdsServiceMobileKit::LoadInterstitial() {
    Kit().LoadInterstitial(interstitialAdNetwork(), kPlacement);
}

AdsToken AdsServiceMobileKit::ShowInterstitial(AdsParameters) {
    return Show(IsInterstitialReady(), m_twShowInterstitialAd, &AdsKit::ShowInterstitial, interstitialAdNetwork());
}

bool AdsServiceMobileKit::IsRewardedReady() {
    return Kit().IsRewardedReady(rewardedAdNetwork(), kPlacement);
}

void AdsServiceMobileKit::LoadRewarded() {
    Kit().LoadRewarded(rewardedAdNetwork(), kPlacement);
}

AdsToken AdsServiceMobileKit::ShowRewarded(AdsParameters) {
    return Show(IsRewardedReady(), m_twShowRewardedAd, &AdsKit::ShowRewarded, rewardedAdNetwork());
}

AdsToken AdsServiceMobileKit::ShowBanner(BannerPosition position, BannerSize size, AdsParameters) {
    // The position is cast to the kit's enum by number, so both enums must agree in order; values
    // outside the range throw before the kit is called.
    if (position < BannerPosition::Top || position > BannerPosition::BottomRight) {
        throw std::invalid_argument(fmt::format("Not yet code this banner position: {}", static_cast<int>(position)));
    }
    const auto kitSize =
        size.isSmartBanner ? adskit::BannerSize::Smart() : adskit::BannerSize::Custom(size.width, size.height);
    Kit().ShowBanner(bannerAdNetwork(), kPlacement, static_cast<adskit::BannerPosition>(position), kitSize);
    // Reports that the request was made, without waiting for the banner to appear.
    return AdsToken::CreateFinished(BannerSuccess);
}

void AdsServiceMobileKit::HideBanner() {
    Kit().HideBanner();
}

}  // namespace game
