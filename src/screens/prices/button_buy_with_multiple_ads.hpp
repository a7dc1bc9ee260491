#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Sells an item for several rewarded ads, which are counted in the save.
class ButtonBuyWithMultipleAds final : public Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Label> textInfo;
    int priceAds = 0;
    std::string where;
    std::string reason;
    std::string id;
    std::string watchAdsHistoryCategory;
    Event<ButtonBuyWithMultipleAds&> onPurchaseSuccess;

    void SetPrice(int newPriceAds, int adsWatched);
    void Button_OnClick();

private:
    void OnCreate() override { button->onClick.Add(this, &ButtonBuyWithMultipleAds::Button_OnClick); }
    void OnAdCounted(int adsWatched);
};

}  // namespace game
