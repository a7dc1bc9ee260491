/*
 * Declares a facade that is itself an AdsService built from other services, so it can be asked for
 * ads either statically or through the common interface. The static calls find the claimed
 * instance and forward to the overrides, and those meet in Show, which works with listCondition,
 * listAdsService and m_slots. Readiness and loading fan out over the listed services. The times
 * are kept in static state, so they can be read without an instance.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/facade/ads_events.hpp"
#include "ads/facade/ads_service.hpp"

namespace game {

/// The one door to advertising. It hands each request to the first service that is ready, unless another ad is in
/// progress or a condition refuses. Without a facade, or with a service that throws, a request ends as Failed.
///
///     const AdsToken ad = co_await AdsManager::ShowRewardedAds("popup shop", "button coins").ForAwait();
///     if (ad.Result() == ShowAdsResult::Finished) ...
class AdsManager final : public AdsService, public AdsEvents {
public:
    // Must not contain this manager: its readiness check asks each listed service in turn and
    // would call itself without end.
    std::vector<Ref<AdsService>> listAdsService;  ///< In order of priority.
    // Each one must agree before an ad is shown; an empty list refuses nothing.
    std::vector<Ref<ShowAdsCondition>> listCondition;
    // Used with defaultBannerSize by the ShowBannerAds overload that takes only texts.
    BannerPosition defaultBannerPosition = BannerPosition::Bottom;
    BannerSize defaultBannerSize = BannerSize::SmartBanner;

    static AdsToken ShowInterstitialAds(const std::string& where, const std::string& reason = {});
    static AdsToken ShowInterstitialAds(AdsParameters parameters = nullptr);
    static AdsToken ShowRewardedAds(const std::string& where, const std::string& reason = {});
    static AdsToken ShowRewardedAds(AdsParameters parameters = nullptr);
    static AdsToken ShowBannerAds(BannerPosition position, BannerSize size, AdsParameters parameters);
    // A call with no arguments lands here, because the other overload has no defaults.
    static AdsToken ShowBannerAds(const std::string& where = {}, const std::string& reason = {});
    static void HideBannerAds();
    static bool IsShowingRewardedOrInterstitial();

    // Real seconds since start-up; 0 until it has happened.
    static double lastTimeStartShowBanner() { return TimesOf(AdsType::Banner).start; }
    // Set whenever a banner handed to a service ends, even in failure. Refused requests do not
    // move it.
    static double lastTimeEndShowBanner() { return TimesOf(AdsType::Banner).end; }
    static double lastTimeEndShowBannerSuccess() { return TimesOf(AdsType::Banner).success; }
    static double lastTimeStartShowInterstitial() { return TimesOf(AdsType::Interstitial).start; }
    static double lastTimeEndShowInterstitial() { return TimesOf(AdsType::Interstitial).end; }
    static double lastTimeEndShowInterstitialSuccess() { return TimesOf(AdsType::Interstitial).success; }
    static double lastTimeStartShowRewarded() { return TimesOf(AdsType::Rewarded).start; }
    static double lastTimeEndShowRewarded() { return TimesOf(AdsType::Rewarded).end; }
    static double lastTimeEndShowRewardedSuccess() { return TimesOf(AdsType::Rewarded).success; }

    bool IsInterstitialReady() override { return IsAnyReady(AdsType::Interstitial); }
    // Despite the plain name, a service that is already ready is not asked to load again.
    void LoadInterstitial() override { LoadAll(AdsType::Interstitial); }
    AdsToken ShowInterstitial(AdsParameters parameters) override;

    bool IsRewardedReady() override { return IsAnyReady(AdsType::Rewarded); }
    void LoadRewarded() override { LoadAll(AdsType::Rewarded); }
    AdsToken ShowRewarded(AdsParameters parameters) override;

    bool IsBannerReady() override { return IsAnyReady(AdsType::Banner); }
    void LoadBanner() override { LoadAll(AdsType::Banner); }
    AdsToken ShowBanner(BannerPosition position, BannerSize size, AdsParameters parameters) override;
    void HideBanner() override;

private:
    using ShowCall = std::function<AdsToken(AdsService&)>;

    // One record for each AdsType, in real seconds. If an ad starts at 100 and fails at 103, start
    // is 100 and end is 103, while success keeps its older value.
    struct Times {
        double start = 0;
        double end = 0;
        double success = 0;
    };

    static Times& TimesOf(AdsType type);
    static AdsToken Refuse(const AdsRequestInfo& request, ShowAdsResult result, std::string_view line);
    static AdsToken EndUnshown(const AdsRequestInfo& request, ShowAdsResult result);

    void OnCreate() override;
    void OnStart() override;
    Routine LoadAfterStartUp();

    bool IsAnyReady(AdsType type) const;
    void LoadAll(AdsType type) const;
    bool IsBusy(AdsType type) const;
    bool IsEnoughCondition(AdsType type) const;
    // Null when no service is ready; the ones it found unready have then been asked to load.
    Ref<AdsService> ChooseService(AdsType type) const;
    // The call must return a token; if it throws instead, the request ends as Failed.
    AdsToken Show(const AdsRequestInfo& request, const ShowCall& show);
    void OnShowEnded(const AdsRequestInfo& request, const Ref<AdsService>& service, const AdsToken& token);

    // A filled slot means busy. Show fills it and OnShowEnded empties it.
    std::optional<AdsToken>& SlotOf(AdsType type) { return m_slots[static_cast<std::size_t>(type)]; }

    std::array<std::optional<AdsToken>, 3> m_slots;  ///< The request in progress, by AdsType.
};

}  // namespace game
