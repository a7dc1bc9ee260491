#pragma once

#include "content/kit/placement.hpp"
#include "screens/prices/button_buy_general.hpp"
#include "screens/setup/grids/item_explorers.hpp"

// Each grid is a closed sub-view that fills its tray, with a button "Done" on its corner.
namespace game {

struct GridLayout {
    int columns;
    /// These stand outside the tray. Both are from the middle of its top edge.
    Vec2 buyButton;
    Vec2 epicButton;
    /// The top corner of the tray on which "Done" sits: the one away from whatever stands beside the tray.
    Vec2 doneCorner = kit::Anchor::TopRight;
};

template <class Kind>
struct ItemGrid {
    ItemExplorer<Kind>& explorer;
    ButtonBuyGeneral& buyButton;
};

template <class Kind>
ItemGrid<Kind> AddItemGrid(SceneObject& tray, const GridLayout& layout, int playerIndex);
ColorItemExplorer& AddColorGrid(SceneObject& tray, const GridLayout& layout);

}  // namespace game
