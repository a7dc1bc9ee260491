/*
 * Adds one to today's count when a full-screen ad has been watched, driven by the after-show
 * event. The listener is a static function, so it does not depend on the recorder that registered
 * it.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/history/user_action_library.hpp"

namespace game {

/// Counts watched ads in the action history. Only the first recorder of a run does.
class AdsActionHistoryRecorder final : public Component {
    struct Registration {
        bool registed = false;
    };

    void OnStart() override {
        // The exchange sets the flag and tells whether it was set before; a second registration
        // would count each ad twice.
        if (!std::exchange(State<Registration>().registed, true))
            AdsManager::RegisterPersistentOnAfterShow(&OnAfterShowAdsResult);
    }

    static void OnAfterShowAdsResult(const AfterShowAdsInfo& info) {
        const bool finished = info.showResult == ShowAdsResult::Finished;
        // A skipped interstitial counts as watched, a skipped rewarded ad does not.
        if (info.adsType == AdsType::Rewarded && finished) {
            UserActionHistoryDI::PlusValueToday(UserActionLibrary::xemRewardVideo, 1);
        } else if (info.adsType == AdsType::Interstitial && (finished || info.showResult == ShowAdsResult::Skipped)) {
            UserActionHistoryDI::PlusValueToday(UserActionLibrary::xemInterstitialVideo, 1);
        }
    }
};

}  // namespace game
