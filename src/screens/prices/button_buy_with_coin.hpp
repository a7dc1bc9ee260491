#pragma once

#include <string>

#include "data/wallet/money.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Takes a price in coins, and shows by its picture whether the player can afford it.
class ButtonBuyWithCoin final : public Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Label> textPrice;
    Ref<engine::Image> imageBg;
    engine::Sprite bgWhenCanBuy;
    engine::Sprite bgWhenCannotBuy;
    Event<ButtonBuyWithCoin&> onPurchaseSuccess;
    std::string where;
    std::string reason;
    int coinPrice = 0;

    void SetPrice(int price, int currentCoinOwned);
    void Button_OnClick();
    void OnMoneyChanged(const MoneyTransactionInfo&);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowAffordable(bool affordable) { imageBg->sprite = affordable ? bgWhenCanBuy : bgWhenCannotBuy; }

    MoneyTransactionEvent::Handle m_onMoneyChangedAction;
};

}  // namespace game
