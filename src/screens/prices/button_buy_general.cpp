/*
 * Sells whatever its owner has on offer at the moment of a click, for coins or for a rewarded ad.
 * A click first raises onPreBuy, in which the owner calls Offer; the offer is then taken out of
 * m_offered and handed to the payment that fits the price type. Both payments end in onBuySuccess
 * with that item.
 */
#include "screens/prices/button_buy_general.hpp"

#include "screens/prices/pay_coins.hpp"
#include "screens/rewarded_ad.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {

void ButtonBuyGeneral::SetTrackingData(std::string newWhere, std::string newReason) {
    where = std::move(newWhere);
    reason = std::move(newReason);
}

void ButtonBuyGeneral::SetPriceMoney(int price) {
    moneyPrice = price;
    textPriceCoin->SetText(std::to_string(price));
}

void ButtonBuyGeneral::Button_OnClick(PriceType priceType) {
    onPreBuy.Invoke();
    // The exchange empties m_offered, so an offer serves a single click: if the next onPreBuy sets
    // none, itemId is empty and neither payment starts.
    const std::optional<std::string> itemId = std::exchange(m_offered, std::nullopt);
    switch (priceType) {
        case PriceType::Free:
            return Log::Info("Free thì mua làm gì -_-");
        case PriceType::Ads:
            if (itemId) BuyWithAds(*itemId);
            return;
        case PriceType::Coin:
            if (itemId) BuyWithCoin(*itemId);
            return;
    }
    Log::Error(fmt::format("Chưa code priceType này: {}", static_cast<int>(priceType)));
}

void ButtonBuyGeneral::OnCreate() {
    for (const ButtonData& entry : listButtonData) {
        entry.button->onClick.Add(this, [this, priceType = entry.priceType] { Button_OnClick(priceType); });
    }
}

void ButtonBuyGeneral::BuyWithAds(const std::string& itemId) {
    // The id is captured by value, since another click may have made a different offer before this
    // ad ends.
    OfferForRewardedAd(where, reason, Callback<>(this, [this, itemId] { onBuySuccess.Invoke(itemId); }));
}

void ButtonBuyGeneral::BuyWithCoin(const std::string& itemId) const {
    const TransactionResult result = PayCoins(moneyPrice, where, reason);
    if (result == TransactionResult::Success) return onBuySuccess.Invoke(itemId);
    ToastMultiple::Show(result == TransactionResult::NotEnough ? "Not enough money" : "An error has occurred");
}

}  // namespace game
