/*
 * Lets a player choose from a grid that a button opens, with a preview at each selection. The
 * grid's onSelected leads to Preview and then OnSelected, which stores a colour or a usable item
 * and offers a locked item for its price. Closing the grid on a locked item brings back the stored
 * choice. A purchase runs from OnPreBuy through Offer to OnBuySuccess, and the unlock event it
 * causes updates the button and the stored choice.
 */
#include "screens/setup/selecters/list_selecters.hpp"

#include "data/tables/ragdoll_color_table.hpp"

namespace game {

void ListSelecter::Wire() {
    button->onClick.Add(this, [this] { Grid().Open(); });
    itemExplorer->onSelected.Add(this, [this](const std::string& id) {
        Preview(id);
        OnSelected(id);
    });
}

void ListSelecter::OnViewOpen() {
    const std::string id = StoredId();
    itemExplorer->Select(id);
    // Select may raise no event, for instance when no shown cell has the id, so the preview is
    // also set directly.
    Preview(id);
    Grid().CloseInstant();
}

template <class Kind>
void ItemSelecterManager<Kind>::Wire() {
    ListSelecter::Wire();
    Grid().ViewEvent().OnClose.Add(this, &ItemSelecterManager::OnItemExplorerClose);
    buttonBuyGeneral->onPreBuy.Add(this, &ItemSelecterManager::OnPreBuy);
    buttonBuyGeneral->onBuySuccess.Add(this, &ItemSelecterManager::OnBuySuccess);
    Kind::Unlocked::Register({this, &ItemSelecterManager::OnUnlocked});
}

template <class Kind>
void ItemSelecterManager<Kind>::Preview(const std::string& id) {
    Kind::LoadIcon(*characterPreviewer, id);
    Kind::Preview(*characterPreviewerSkeletal, id);
}

template <class Kind>
void ItemSelecterManager<Kind>::OnSelected(const std::string& id) {
    const bool usable = IsUsable<Kind>(id);
    ShowBuyButton(!usable);
    // RequireRow below needs a real row, so this relies on the random choice's empty id counting
    // as usable.
    if (usable) return Kind::Store(playerIndex, id);
    const PricedRow& row = Kind::Table::RequireRow(id);
    buttonBuyGeneral->Switch(row.PriceType());
    buttonBuyGeneral->SetPriceMoney(row.PriceMoney());
}

template <class Kind>
void ItemSelecterManager<Kind>::OnItemExplorerClose() {
    // A usable item was already stored when it was selected, so there is nothing to undo.
    if (IsUsable<Kind>(itemExplorer->GetIdSelected())) return;
    const std::string stored = StoredId();
    itemExplorer->Select(stored);
    // Select reports no failure, so the selection is read back to see whether the stored item had
    // a cell to select.
    if (itemExplorer->GetIdSelected() == stored) return;

    // A first battle may have lent an item that is locked, and whose cell is hidden.
    itemExplorer->groupButton->UnSelectAll();
    // Select raised no event in this case, so the preview and the buy button still belong to the
    // locked item and are reset by hand.
    Preview(stored);
    ShowBuyButton(false);
}

template <class Kind>
void ItemSelecterManager<Kind>::OnPreBuy() const {
    const std::string id = itemExplorer->GetIdSelected();
    // A press counts only while the grid is open on a real item; the empty id has no row to price.
    if (!Grid().IsOpened() || id.empty()) return;
    const PricedRow& row = Kind::Table::RequireRow(id);
    if (row.PriceType() == PriceType::Ads) {
        buttonBuyGeneral->SetTrackingData(kWhere, AdReason(Kind::kNoun));
    } else if (row.PriceType() == PriceType::Coin) {
        buttonBuyGeneral->SetTrackingData(kWhere, fmt::format("button consume coin to unlock {}", Kind::kNoun));
        buttonBuyGeneral->SetPriceMoney(row.PriceMoney());
    } else {
        return Log::Error("Chưa code price type này");
    }
    // Asked again at the press, so that an item unlocked since its selection is not sold twice.
    if (!IsUsable<Kind>(id)) buttonBuyGeneral->Offer(id);
}

template <class Kind>
void ItemSelecterManager<Kind>::OnBuySuccess(const std::string& id) const {
    Kind::Unlock(id, {}, {});  // OnUnlocked hides the button, unless it offers another item by now.
    AnnounceUnlock(Kind::kNoun);
}

template <class Kind>
void ItemSelecterManager<Kind>::OnUnlocked(const std::string& id) const {
    // Goes by the item on preview, which may have changed during the purchase. If A is unlocked
    // while locked B is shown, the button stays for B and A is not stored.
    const std::string shown = Kind::ShownBy(*characterPreviewerSkeletal);
    if (IsUsable<Kind>(shown)) ShowBuyButton(false);
    if (shown == id) Kind::Store(playerIndex, shown);
}

template class ItemSelecterManager<SkinKind>;
template class ItemSelecterManager<WeaponKind>;

void ColorSelecterManager::Preview(const std::string& id) {
    characterPreviewer->LoadColor(id);
    characterPreviewerSkeletal->PreviewColor(id);
    // The empty id has no colour to look up, so the image gets the default one.
    buttonColorImage->color = id.empty() ? Color() : RagdollColorTable::GetColorById(id);
}

}  // namespace game
