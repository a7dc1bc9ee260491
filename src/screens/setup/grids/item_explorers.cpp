/*
 * Builds the setup grids on demand and translates between selected buttons and cell ids. InitIfNot
 * empties the container once and has the concrete grid add its cells through LoadListItem.
 * Selections go through groupButton, whose event comes back out as onSelected with the cell's id.
 * In the item grids, later unlocks and stored choices arrive as events and change the existing
 * cells or the selection, without a rebuild.
 */
#include "screens/setup/grids/item_explorers.hpp"

#include "core/util/transform_extension.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "screens/shop/popup_shop_manager.hpp"

namespace game {
namespace {

// Relies on a GridCell sitting on the same object as the button.
const std::string& IdOf(const ElementButton& element) {
    return element.GetObject().Get<GridCell>()->Id();
}

}  // namespace

void GridExplorer::InitIfNot() {
    // The flag is set before the build starts, so a nested call during LoadListItem returns at
    // once instead of building twice.
    if (std::exchange(m_inited, true)) return;
    TransformExtension::DestroyAllChildImmediate(*listItemContainer);  // A selection may follow in this very frame.
    LoadListItem();
}

void GridExplorer::Select(const std::string& id) {
    InitIfNot();
    groupButton->Select([&id](const ElementButton& element) { return IdOf(element) == id; });
}

std::string GridExplorer::GetIdSelected() const {
    const Ref<ElementButton> selected = groupButton->GetButtonSelected();
    return selected ? IdOf(*selected) : "";
}

void GridExplorer::OnCreate() {
    groupButton->m_event.m_OnSelected.Add(this, &GridExplorer::GroupButton_OnSelected);
}

void GridExplorer::GroupButton_OnSelected(ElementButton& element) const {
    onSelected.Invoke(IdOf(element));
}

template <class Kind>
void ItemExplorer<Kind>::OnCreate() {
    // Without the base call this grid would never raise onSelected.
    GridExplorer::OnCreate();
    buttonEpic->onClick.Add(this, &ItemExplorer::ButtonEpic_OnClick);
}

template <class Kind>
void ItemExplorer<Kind>::LoadListItem() {
    if (std::same_as<Kind, SkinKind>) Log::Info("Load list item");
    // The random choice comes first and counts as unlocked, as it has no row and no price.
    AddCell("", true);
    const UnlockedItems owned = Kind::Inventory::Load();
    for (const auto& row : Kind::Table::Rows()) {
        const bool unlocked = owned.IsUnlockedOrFree(*row);
        // A locked epic item still gets its cell, only inactive, so that OnUnlocked can show it
        // later. Other locked items stay visible with their price.
        AddCell(row->id, unlocked).GetObject().SetActive(unlocked || !row->IsEpic());
    }
    // Registered after the loop, when the cells exist, and only once because InitIfNot builds only
    // once.
    Kind::Unlocked::Register({this, &ItemExplorer::OnUnlocked});
    Kind::RegisterOnStored({this, &ItemExplorer::OnStored});
}

template <class Kind>
ItemUI<Kind>& ItemExplorer<Kind>::AddCell(const std::string& id, bool unlocked) {
    auto& cell = itemUiPrefab.Instantiate<ItemUI<Kind>>(listItemContainer.Get());
    // The player index doubles as the version index, so the grid with playerIndex 1 shows each
    // item's icon for version 1.
    cell.SetItemData(id, playerIndex, unlocked);
    return cell;
}

template <class Kind>
void ItemExplorer<Kind>::OnUnlocked(const std::string& id) const {
    // The search has to reach inactive cells too, because the cell of a locked epic item is hidden
    // until this moment.
    for (const Ref<RagdollItemUI>& cell : groupButton->GetObject().template GetAllInChildren<RagdollItemUI>(true)) {
        if (cell->Id() != id) continue;
        cell->SetUnlockStatus(true);
        return cell->GetObject().SetActive(true);
    }
}

template <class Kind>
void ItemExplorer<Kind>::OnStored(int player, const std::string& id) {
    // The event carries the player, so a grid with playerIndex 0 ignores a choice stored for
    // player 1.
    if (player == playerIndex) Select(id);
}

template <class Kind>
void ItemExplorer<Kind>::ButtonEpic_OnClick() const {
    std::same_as<Kind, SkinKind> ? PopupShopManager::OpenTabSkin() : PopupShopManager::OpenTabWeapon();
}

template class ItemExplorer<SkinKind>;
template class ItemExplorer<WeaponKind>;

void ColorItemExplorer::LoadListItem() {
    // Adds neither a random cell nor a lock state, unlike the item grids.
    for (const auto& row : RagdollColorTable::Rows()) {
        itemUiPrefab.Instantiate<ColorItemUI>(listItemContainer.Get()).SetItemData(row->id, row->color);
    }
}

}  // namespace game
