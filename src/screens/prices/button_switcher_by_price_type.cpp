/*
 * Picks buttons out of a list by price type. ShowOnly sets each listed button active or inactive,
 * so no earlier choice lingers, and two entries of the same type would both show.
 */
#include "screens/prices/button_switcher_by_price_type.hpp"

namespace game {

void ButtonSwitcherByPriceType::ShowOnly(const std::vector<Data>& buttons, PriceType priceType) {
    for (const Data& entry : buttons) entry.button->GetObject().SetActive(entry.priceType == priceType);
}

Ref<engine::Button> ButtonSwitcherByPriceType::GetButton(PriceType priceType) const {
    const auto found = std::ranges::find(listData, priceType, &Data::priceType);
    // Without a match the Ref is null, so callers have to test it.
    return found == listData.end() ? nullptr : found->button;
}

void ButtonSwitcherByPriceType::DeactiveAll() const {
    for (const Data& entry : listData) entry.button->GetObject().SetActive(false);
}

}  // namespace game
