/*
 * Calls `pay` only for an ad that ended without an exception and with the result Finished; any
 * other ending drops it silently.
 */
#include "screens/rewarded_ad.hpp"

#include "ads/facade/ads_manager.hpp"

namespace game {

void OfferForRewardedAd(const std::string& where, const std::string& reason, std::function<void()> pay) {
    AdsManager::ShowRewardedAds(where, reason).OnFinish([pay = std::move(pay)](const AdsToken& ad) {
        if (!ad.Exception() && ad.Result() == ShowAdsResult::Finished) pay();
    });
}

}  // namespace game
