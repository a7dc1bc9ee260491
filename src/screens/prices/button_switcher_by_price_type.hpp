#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "data/tables/game_table.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// Shows one of several buttons, by price type.
class ButtonSwitcherByPriceType final : public Component {
public:
    struct Data {
        PriceType priceType;
        Ref<engine::Button> button;
    };

    std::vector<Data> listData;

    static void ShowOnly(const std::vector<Data>& buttons, PriceType priceType);

    void Switch(PriceType priceType) const { ShowOnly(listData, priceType); }
    /// The first of that type, if any.
    Ref<engine::Button> GetButton(PriceType priceType) const;
    void DeactiveAll() const;
};

}  // namespace game
