/*
 * Components that react to ad requests without the requesting code knowing about them. They
 * register persistent listeners in OnStart and filter the events by ad type and result: one counts
 * watched ads, one reports pending requests, one covers the screen and one shows a toast. The
 * cover is the only one to use two events, going up after validation and down after the show.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "core/single_instance.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/history/user_action_library.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {

/// Counts watched ads in the action history. Only the first recorder of a run does.
class AdsActionHistoryRecorder final : public Component {
    struct Registration {
        bool registed = false;
    };

    void OnStart() override {
        // std::exchange returns the old flag while setting it, so only the first recorder sees
        // false and registers. Without this, a second recorder would count each ad twice. The
        // handler is static and is passed without an owner, so it does not depend on that first
        // component.
        if (!std::exchange(State<Registration>().registed, true))
            AdsManager::RegisterPersistentOnAfterShow(&OnAfterShowAdsResult);
    }

    static void OnAfterShowAdsResult(const AfterShowAdsInfo& info) {
        const bool finished = info.showResult == ShowAdsResult::Finished;
        // A rewarded ad counts only when finished, but an interstitial also counts when skipped.
        // Other results and banners add nothing.
        if (info.adsType == AdsType::Rewarded && finished) {
            UserActionHistoryDI::PlusValueToday(UserActionLibrary::xemRewardVideo, 1);
        } else if (info.adsType == AdsType::Interstitial && (finished || info.showResult == ShowAdsResult::Skipped)) {
            UserActionHistoryDI::PlusValueToday(UserActionLibrary::xemInterstitialVideo, 1);
        }
    }
};

/// Reports requests that met another ad in progress.
class AdsAutoAnalytics final : public Component {
    void OnStart() override { AdsManager::RegisterPersistentOnAfterShow({this, &AdsAutoAnalytics::OnAfterShowAds}); }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        // Pending is the only result of interest here; a banner passes this check but matches
        // neither report below.
        if (info.showResult != ShowAdsResult::Pending) return;
        if (info.adsType == AdsType::Interstitial) AnalyticsLogEventLibrary::InterAdsPending();
        if (info.adsType == AdsType::Rewarded) AnalyticsLogEventLibrary::RewardedAdsPending();
    }
};

/// Covers the game from the moment a full-screen request is accepted until it has ended.
class PopupShowingAds final : public Component {
public:
    Ref<SceneObject> view, loadingIcon;
    float rotateSpeed = 180;  ///< Degrees a real second.

private:
    void OnCreate() override {
        // A popup with a parent object is claimed for the scene, and one at the root for the
        // application.
        SingleInstance<PopupShowingAds>::Claim(*this, GetObject().Parent() ? Lifetime::Scene : Lifetime::Application);
    }

    void OnStart() override {
        AdsManager::RegisterPersistentOnAfterValidate({this, &PopupShowingAds::OnAfterValidateAds});
        AdsManager::RegisterPersistentOnAfterShow({this, &PopupShowingAds::OnAfterShowAds});
    }

    void OnFrame() override {
        // Scaling by the frame's time keeps the speed independent of the frame rate: at 180, a
        // frame of 0.1 seconds turns the icon by 18 degrees.
        if (loadingIcon->IsActive()) loadingIcon->transform.Rotate(Vec3(0, 0, rotateSpeed * Time::RealDelta()));
    }

    void OnAfterValidateAds(const AfterValidateAdsInfo& info) {
        // A request that fails validation never raises the cover, and banners are left out because
        // they do not take the full screen.
        if (info.adsType != AdsType::Banner && info.validateSuccess) view->SetActive(true);
    }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        // The result is not looked at, so a failed ad uncovers the game just as a finished one
        // does.
        if (info.adsType != AdsType::Banner) view->SetActive(false);
    }
};

/// Tells the player when there is no rewarded ad.
class ToastWhenShowRewardAdsFailed final : public Component {
public:
    std::string message = "Ads not available now, please try again later";

private:
    void OnStart() override {
        AdsManager::RegisterPersistentOnAfterShow({this, &ToastWhenShowRewardAdsFailed::OnAfterShowAds});
    }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        // Only Failed brings up the toast; a skipped or pending rewarded ad stays silent.
        if (info.adsType == AdsType::Rewarded && info.showResult == ShowAdsResult::Failed) ToastMultiple::Show(message);
    }
};

}  // namespace game
