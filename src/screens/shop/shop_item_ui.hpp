/*
 * Holds the widgets of one shop cell, with thin setters that hand each value to the button
 * concerned. The cell decides nothing about ownership or equipment: ShopTab fills it, listens to
 * its two events and sets the resulting states back on it.
 */
#pragma once

#include <string>

#include "screens/prices/button_buy_with_coin.hpp"
#include "screens/prices/button_buy_with_multiple_ads.hpp"
#include "screens/prices/button_two_state.hpp"

namespace game {

/// One item in the shop: its two prices while it is locked, and then a button that equips it.
class ShopItemUI final : public Component {
public:
    Ref<engine::Button> buttonFull;
    Ref<engine::Image> imageIcon;
    Ref<ButtonBuyWithMultipleAds> buttonBuyWithAds;
    Ref<ButtonBuyWithCoin> buttonBuyWithCoin;
    Ref<ButtonTwoState> buttonEquipFake;
    // Raised by a purchase through either price button. The cell does not unlock itself; that is
    // left to the listener.
    Event<ShopItemUI&> onPurchaseSuccess;
    // Raised for locked and unlocked items alike, so the listener has to tell them apart.
    Event<ShopItemUI&> onClick;

    /// Also names the object.
    void SetId(const std::string& id) { m_id = GetObject().name = buttonBuyWithAds->id = id; }
    const std::string& GetId() const { return m_id; }
    void SetIcon(engine::Sprite sprite) { imageIcon->sprite = std::move(sprite); }
    void SetTrackingParameters(const std::string& where, const std::string& reason);
    void SetPriceCoin(int priceCoin, int currentCoinOwned) { buttonBuyWithCoin->SetPrice(priceCoin, currentCoinOwned); }
    void SetPriceAds(int priceAds, int adsWatched) { buttonBuyWithAds->SetPrice(priceAds, adsWatched); }
    void SetWatchAdsCategory(const std::string& category) { buttonBuyWithAds->watchAdsHistoryCategory = category; }
    void SetUnlockedStatus(bool unlocked);
    void SetEquipStatus(bool equipped) { buttonEquipFake->SetState(equipped); }

private:
    void OnCreate() override;

    // Empty until SetId has run.
    std::string m_id;
};

}  // namespace game
