#pragma once

#include <utility>

#include "ads/networks/ad_controller.hpp"
#include "core/persistent_manager.hpp"

namespace game {

/// Negative if x is tried first; 0 for weights closer than 0.001. Not a strict ordering: never hand it to a sort.
int CompareAdType(const MyAdType& x, const MyAdType& y);

/// The mediation: holds the configured ad units by weight, and serves the first that is ready.
class MyAdsManager final : public PersistentManager<MyAdsManager> {
public:
    static constexpr const char* kObjectName = "MyAdsManager";
    static constexpr float kReloadTimeOut = 3;  ///< Seconds of game time.

    std::vector<MyAdType> listInterstitial, listBanner, listRewardedVideo;
    int m_RetryAdTime = 0;
    float m_RetryAdDelay = 2;  ///< Seconds.

    static bool& SHOW_BANNER();
    static bool ShouldShowBanner() { return SHOW_BANNER(); }

    /// From the remote configuration, or else its stored copy, or else the built-in one.
    void LoadAdsConfig();
    bool ParseAdConfig(const std::string& text);
    void InitAds();
    void InitUnityAds();

    bool CanShowInterstitial();
    /// Always reports, once.
    bool ShowInterstitial(AdListener onFinish);
    bool ShowInterstitialByWeight();
    /// The listener hears every unit's report, and the time-out if that comes first.
    void CheckReloadInterstitial(AdListener onAdLoaded, float timeOut) {
        CheckReload(m_interstitial, std::move(onAdLoaded), timeOut);
    }

    bool CanShowRewardVideo();
    /// Reports once, and only if it returns true.
    bool ShowRewardVideo(AdListener onFinish);
    bool ShowRewardVideoByWeight();
    void CheckReloadRewardVideo(AdListener onAdLoaded, float timeOut) {
        CheckReload(m_rewarded, std::move(onAdLoaded), timeOut);
    }

    bool ShowBanner();
    void HideBanner();
    bool CheckReloadBanner(AdListener onAdLoaded);
    void ShowAllAds() { ShowBanner(); }
    void HideAllAds() { HideBanner(); }

private:
    /// Interstitials, or rewarded ads.
    struct Kind {
        const std::vector<MyAdType>& list;
        bool (IAdController::*canShow)(const MyAdType&);
        bool (IAdController::*show)(const MyAdType&, AdListener);
        bool (IAdController::*reload)(const MyAdType&, AdListener);
        const char *finishLine, *offlineLine, *emptyLine;
        ShowReport onFinish;
        AdListener onAdLoaded;
        std::vector<RoutineHandle> timeOuts;
    };

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void InitUnits();
    static const MyAdType* FirstReady(const Kind& kind);
    void Show(Kind& kind, const MyAdType& entry);
    void Finish(Kind& kind, bool outcome);
    static Routine ReportFinish(Kind* kind, bool outcome);
    void CheckReload(Kind& kind, AdListener onAdLoaded, float timeOut);
    static Routine TimeOutLoad(Kind* kind, float seconds);
    static void ReportLoad(Kind& kind, bool loaded);

    Kind m_interstitial{listInterstitial,
                        &IAdController::CanShowInterstitial,
                        &IAdController::ShowInterstitial,
                        &IAdController::ReloadInterstitial,
                        "AM:on interstitial finish ",
                        "AM:Check reload inters -  not has internet",
                        "AM:Check reload inters - list ads empty"};
    Kind m_rewarded{listRewardedVideo,
                    &IAdController::CanShowRewardedVideo,
                    &IAdController::ShowRewardedVideo,
                    &IAdController::ReloadRewardedVideo,
                    "AM:on reward finish ",
                    "AM:Check reload video -  no internet",
                    "AM:Check reload video - list ads empty"};
    AdListener m_onAdLoadedBanner;
};

}  // namespace game
