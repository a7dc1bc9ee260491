/*
 * Fills a shop page with one cell for each row that the table sells for ads, and keeps cells,
 * stored equipment and preview in step. The cells are built on creation; ad progress, ownership
 * and equipment are set each time the page is enabled; the first selection is made on start. From
 * then on the cells' events drive the page: a purchase unlocks and selects its item, while a click
 * equips an unlocked item or previews a locked one.
 */
#include "screens/shop/shop_tab.hpp"

#include "core/util/transform_extension.hpp"
#include "data/inventory/watch_ads_history_di.hpp"
#include "data/wallet/money_di.hpp"
#include "ui/toasts/toast_multiple.hpp"

namespace game {
namespace {

constexpr const char* kWhere = "popup shop";
constexpr int kPlayer = 0;

template <class Kind>
std::string Reason() {
    return fmt::format("buy {}", Kind::kNoun);
}

}  // namespace

template <class Kind>
void ShopTab<Kind>::InitListItemUI() {
    // The objects and the references to them are dropped together, so that a second run leaves no
    // reference to a destroyed cell.
    TransformExtension::DestroyAllChild(*listItemUIContainer);
    listShopItemUI.clear();
    const int coins = Truncate(MoneyDI::Coin());
    for (const auto& row : Kind::Table::GetRowsMultipleAds()) {
        auto& cell = shopItemUiPrefab.Instantiate<ShopItemUI>(listItemUIContainer.Get());
        cell.SetIcon(row->GetIconSprite(kPlayer));
        cell.SetId(row->id);
        cell.SetTrackingParameters(kWhere, Reason<Kind>());
        cell.SetWatchAdsCategory(watchAdsCategory);
        cell.SetPriceCoin(row->PriceMoney(), coins);
        cell.onPurchaseSuccess.Add(this, &ShopTab::OnPurchaseSuccess);
        cell.onClick.Add(this, &ShopTab::ShopItemUI_OnClick);
        listShopItemUI.emplace_back(cell);
    }
}

template <class Kind>
void ShopTab<Kind>::UpdateListItemUI() const {
    // Both are read once, before the loop, so that all cells are set from the same state.
    const UnlockedItems owned = Kind::Inventory::Load();
    const std::string equipped = Kind::GetStored(kPlayer);
    for (const Ref<ShopItemUI>& cell : listShopItemUI) {
        // The cell's id was taken from a row of this same table in InitListItemUI, which is why
        // the row can be required.
        const PricedRow& row = Kind::Table::RequireRow(cell->GetId());
        cell->SetPriceAds(row.PriceAds(), WatchAdsHistoryDI::CountWatchAds(watchAdsCategory, row.id));
        cell->SetUnlockedStatus(owned.IsUnlocked(row.id));
        cell->SetEquipStatus(row.id == equipped);
    }
}

template <class Kind>
void ShopTab<Kind>::SelectEquippedOrFirst() const {
    const std::string equipped = Kind::GetStored(kPlayer);
    // With nothing stored, the first cell's item is selected. If there are no cells either, the
    // empty id goes on to Select, which then finds no cell.
    Select(equipped.empty() && !listShopItemUI.empty() ? listShopItemUI.front()->GetId() : equipped);
}

template <class Kind>
void ShopTab<Kind>::Select(const std::string& id) const {
    Kind::Preview(*characterPreview, id);
    // The list holds only the rows sold for ads, so a stored item may have no cell here. The
    // group's selection then stays as it was.
    const auto cell = std::ranges::find(listShopItemUI, id, [](const Ref<ShopItemUI>& each) { return each->GetId(); });
    if (cell != listShopItemUI.end()) groupButtonItem->Select(*(*cell)->GetObject().template Get<ElementButton>());
}

template <class Kind>
void ShopTab<Kind>::OnPurchaseSuccess(ShopItemUI& cell) const {
    Kind::Unlock(cell.GetId(), kWhere, Reason<Kind>());
    cell.SetUnlockedStatus(true);
    Select(cell.GetId());
    ToastMultiple::Show(fmt::format("{} unlocked successfully", Kind::kTitle));
}

template <class Kind>
void ShopTab<Kind>::ShopItemUI_OnClick(ShopItemUI& cell) const {
    // For a locked item the early return leaves the stored equipment, the equip marks and the
    // group's selection untouched.
    if (!Kind::Inventory::IsUnlocked(cell.GetId())) {
        Log::Info("Chưa unlock -> preview hoy");
        return Kind::Preview(*characterPreview, cell.GetId());
    }
    Log::Info("Unlock rồi -> preview và trang bị hoy");
    Kind::Store(kPlayer, cell.GetId());
    // Compared by address, so that the clicked cell gains the mark and the one equipped before
    // loses it in the same pass.
    for (const Ref<ShopItemUI>& each : listShopItemUI) each->SetEquipStatus(each.Get() == &cell);
    Select(cell.GetId());
}

template class ShopTab<SkinKind>;
template class ShopTab<WeaponKind>;

}  // namespace game
