/*
 * Passes values on to a cell's buttons, and turns their purchases and clicks into the cell's own
 * two events, which carry the cell itself.
 */
#include "screens/shop/shop_item_ui.hpp"

namespace game {

void ShopItemUI::SetTrackingParameters(const std::string& where, const std::string& reason) {
    buttonBuyWithAds->where = buttonBuyWithCoin->where = where;
    buttonBuyWithAds->reason = buttonBuyWithCoin->reason = reason;
}

void ShopItemUI::SetUnlockedStatus(bool unlocked) {
    // The prices and the equip button are switched in opposite directions. buttonFull is left
    // alone, so a locked cell can still be clicked.
    buttonBuyWithAds->GetObject().SetActive(!unlocked);
    buttonBuyWithCoin->GetObject().SetActive(!unlocked);
    buttonEquipFake->GetObject().SetActive(unlocked);
}

void ShopItemUI::OnCreate() {
    const auto bought = [this] { onPurchaseSuccess.Invoke(*this); };
    buttonBuyWithAds->onPurchaseSuccess.Add(this, bought);
    buttonBuyWithCoin->onPurchaseSuccess.Add(this, bought);
    const Callback<> clicked{this, [this] { onClick.Invoke(*this); }};
    buttonEquipFake->onClick.Add(clicked);
    buttonFull->onClick.Add(clicked);
}

}  // namespace game
