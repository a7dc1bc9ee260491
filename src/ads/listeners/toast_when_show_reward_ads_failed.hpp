/*
 * Shows a toast when a rewarded request ends as Failed.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {

/// Tells the player when there is no rewarded ad.
class ToastWhenShowRewardAdsFailed final : public Component {
public:
    std::string message = "Ads not available now, please try again later";

private:
    void OnStart() override {
        AdsManager::RegisterPersistentOnAfterShow({this, &ToastWhenShowRewardAdsFailed::OnAfterShowAds});
    }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        // Requests refused as Pending or NotEnoughCondition, and ads the player skipped, bring no
        // toast.
        if (info.adsType == AdsType::Rewarded && info.showResult == ShowAdsResult::Failed) ToastMultiple::Show(message);
    }
};

}  // namespace game
