/*
 * Listens for ended requests and logs an analytics event for interstitial and rewarded ones that
 * ended as Pending; banners are left out.
 */
#pragma once

#include "ads/facade/ads_manager.hpp"
#include "tracking/analytics_log_event_library.hpp"

namespace game {

/// Reports requests that met another ad in progress.
class AdsAutoAnalytics final : public Component {
    void OnStart() override { AdsManager::RegisterPersistentOnAfterShow({this, &AdsAutoAnalytics::OnAfterShowAds}); }

    void OnAfterShowAds(const AfterShowAdsInfo& info) {
        // Pending comes from the busy check, before any service has been asked.
        if (info.showResult != ShowAdsResult::Pending) return;
        if (info.adsType == AdsType::Interstitial) AnalyticsLogEventLibrary::InterAdsPending();
        if (info.adsType == AdsType::Rewarded) AnalyticsLogEventLibrary::RewardedAdsPending();
    }
};

}  // namespace game
