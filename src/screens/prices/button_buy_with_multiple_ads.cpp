/*
 * Counts rewarded ads towards a price and raises onPurchaseSuccess when the count reaches it. A
 * click either completes the purchase from the stored count or offers one more ad.
 */
#include "screens/prices/button_buy_with_multiple_ads.hpp"

#include "data/inventory/watch_ads_history_di.hpp"
#include "screens/rewarded_ad.hpp"

namespace game {

void ButtonBuyWithMultipleAds::SetPrice(int newPriceAds, int adsWatched) {
    priceAds = newPriceAds;
    textInfo->SetText(fmt::format("{0}/{1}", adsWatched, priceAds));
}

void ButtonBuyWithMultipleAds::Button_OnClick() {
    if (WatchAdsHistoryDI::CountWatchAds(watchAdsHistoryCategory, id) >= priceAds) {
        return onPurchaseSuccess.Invoke(*this);
    }
    const Callback<int> counted{this, &ButtonBuyWithMultipleAds::OnAdCounted};
    // The history is raised through copies of the category and id, not through the button, so a
    // finished ad counts even if the button has gone.
    OfferForRewardedAd(where, reason, [counted, category = watchAdsHistoryCategory, item = id] {
        counted(WatchAdsHistoryDI::IncreaseWatchAds(category, item));
    });
}

void ButtonBuyWithMultipleAds::OnAdCounted(int adsWatched) {
    SetPrice(priceAds, adsWatched);
    if (adsWatched >= priceAds) onPurchaseSuccess.Invoke(*this);
}

}  // namespace game
