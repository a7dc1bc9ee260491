/*
 * Charges a coin price at a click and keeps the background in step with the wallet. SetPrice
 * judges by the balance it is handed, while later transactions make OnMoneyChanged ask the wallet
 * itself. OnDestroy needs the handle kept by OnCreate to end that subscription.
 */
#include "screens/prices/button_buy_with_coin.hpp"

#include "screens/prices/pay_coins.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {

void ButtonBuyWithCoin::SetPrice(int price, int currentCoinOwned) {
    coinPrice = price;
    textPrice->SetText(std::to_string(price));
    // A balance equal to the price is enough: 100 coins against a price of 100 show bgWhenCanBuy.
    ShowAffordable(currentCoinOwned >= price);
}

void ButtonBuyWithCoin::Button_OnClick() {
    const TransactionResult result = PayCoins(coinPrice, where, reason);
    if (result == TransactionResult::Success) onPurchaseSuccess.Invoke(*this);
    if (result == TransactionResult::NotEnough) ToastMultiple::Show("You don't have enough money");
}

void ButtonBuyWithCoin::OnMoneyChanged(const MoneyTransactionInfo&) {
    if (!imageBg) return Log::Info(fmt::format("The coin button \"{}\" has no image", GetObject().name));
    ShowAffordable(MoneyDI::IsEnoughCoin(static_cast<float>(coinPrice)));
}

void ButtonBuyWithCoin::OnCreate() {
    button->onClick.Add(this, &ButtonBuyWithCoin::Button_OnClick);
    m_onMoneyChangedAction = MoneyDI::RegisterOnTransaction({this, &ButtonBuyWithCoin::OnMoneyChanged});
}

void ButtonBuyWithCoin::OnDestroy() {
    MoneyDI::RemoveOnTransaction(m_onMoneyChangedAction);
}

}  // namespace game
