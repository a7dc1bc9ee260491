#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "screens/prices/button_switcher_by_price_type.hpp"

namespace game {

/// Takes coins or one rewarded ad for whatever its owner offers, through a child button for each price type.
class ButtonBuyGeneral final : public Component {
public:
    using ButtonData = ButtonSwitcherByPriceType::Data;

    std::vector<ButtonData> listButtonData;
    Ref<engine::Label> textPriceCoin;
    /// First at every click. The owner makes its offer here; without one nothing is taken.
    Event<> onPreBuy;
    /// With the item that was offered at the click, however long its ad took.
    Event<const std::string&> onBuySuccess;
    std::string where;
    std::string reason;
    int moneyPrice = 0;

    void Offer(std::string itemId) { m_offered = std::move(itemId); }
    void SetTrackingData(std::string newWhere, std::string newReason);
    void SetPriceMoney(int price);
    void Switch(PriceType priceType) const { ButtonSwitcherByPriceType::ShowOnly(listButtonData, priceType); }
    void Button_OnClick(PriceType priceType);

private:
    void OnCreate() override;
    void BuyWithAds(const std::string& itemId);
    void BuyWithCoin(const std::string& itemId) const;

    std::optional<std::string> m_offered;
};

}  // namespace game
