/*
 * Credits coins when a rewarded ad has been watched to its end, and sets its object active or
 * inactive at start by the enableCoin setting.
 */
#include "screens/prices/button_watch_ads_for_coin.hpp"

#include "data/config/game_config_library.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/ui/button.hpp"
#include "screens/rewarded_ad.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {

void ButtonWatchAdsForCoin::Button_OnClick() const {
    static constexpr const char* kWhere = "popup setup character";
    // The amount is copied at the click, so the payout uses nothing of the button and comes even
    // if that has gone.
    OfferForRewardedAd(kWhere, "button watch ads for coin", [amount = static_cast<float>(coin)] {
        MoneyDI::PlusCoin(amount, kWhere, "watch ads for coin");
        ToastMultiple::Show("Receive coin successfully");
    });
}

void ButtonWatchAdsForCoin::OnCreate() {
    GetObject().Get<engine::Button>()->onClick.Add(this, &ButtonWatchAdsForCoin::Button_OnClick);
}

void ButtonWatchAdsForCoin::OnStart() {
    GetObject().SetActive(GameConfigLibrary::Get().enableCoin);
}

}  // namespace game
