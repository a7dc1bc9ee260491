#pragma once

#include <string>

#include "screens/setup/grids/item_cells.hpp"
#include "ui/tabs/group_button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// A grid of cells of which one is selected. It is built at its first run or its first selection, and never again.
class GridExplorer : public Component {
public:
    Ref<ViewAnim> viewAnimAttached;  ///< The sub-view that holds the grid.
    Ref<GroupButton> groupButton;
    Template itemUiPrefab;
    Ref<SceneObject> listItemContainer;
    Event<const std::string&> onSelected;  ///< When the selection changes.

    void InitIfNot();
    /// Does nothing if no shown cell has the id.
    void Select(const std::string& id);
    /// Empty for the random cell, and while no cell is selected.
    std::string GetIdSelected() const;

protected:
    void OnCreate() override;
    virtual void LoadListItem() = 0;

private:
    void OnStart() override { InitIfNot(); }
    void GroupButton_OnSelected(ElementButton& element) const;

    bool m_inited = false;
};

/// One player's grid of skins or weapons. It hides epic items while they are locked, and follows the scene's unlocks
/// and its player's stored choice.
template <class Kind>
class ItemExplorer final : public GridExplorer {
public:
    int playerIndex = 0;
    Ref<engine::Button> buttonEpic;

private:
    void OnCreate() override;
    void LoadListItem() override;
    ItemUI<Kind>& AddCell(const std::string& id, bool unlocked);
    void OnUnlocked(const std::string& id) const;
    void OnStored(int player, const std::string& id);
    void ButtonEpic_OnClick() const;
};

using SkinItemExplorer = ItemExplorer<SkinKind>;
using WeaponItemExplorer = ItemExplorer<WeaponKind>;

/// The grid of colours, all of which are free.
class ColorItemExplorer final : public GridExplorer {
    void LoadListItem() override;
};

}  // namespace game
