/*
 * Fills the cells of the setup grids with an id, a tint and, for items, an icon and a price.
 * SetItemData sets the version index and the lock state, then ShowItem looks up the row and draws
 * it. SetUnlockStatus can also be called alone later, as it needs neither the id nor the row.
 */
#include "screens/setup/grids/item_cells.hpp"

namespace game {

void GridCell::SetId(const std::string& id) {
    m_id = id;
    GetObject().name = id.empty() ? "Random" : id;
}

void ColorItemUI::SetItemData(const std::string& id, Color color) {
    SetId(id);
    background->color = color;
}

void RagdollItemUI::SetUnlockStatus(bool unlocked) {
    background->color = Tint(unlocked);
    priceIcon->GetObject().SetActive(!unlocked);
    for (const Ref<SceneObject>& object : listActiveWhileLocked) object->SetActive(!unlocked);
}

Color RagdollItemUI::Tint(bool unlocked) const {
    return unlocked ? Color() : Color{0.5f, 0.5f, 0.5f, 1};
}

template <class Kind>
void ItemUI<Kind>::SetItemData(const std::string& id, int versionIndex, bool unlocked) {
    // Must be set before ShowItem, which picks the icon by this index.
    m_versionIndex = versionIndex;
    SetUnlockStatus(unlocked);
    ShowItem(id);
}

template <class Kind>
void ItemUI<Kind>::ShowItem(const std::string& id) {
    SetId(id);
    if (id.empty()) {
        itemIcon->sprite = iconRandom;
        // The random choice has no row, so RequireRow must not be reached; the price text and
        // price icon stay as they were.
        return;
    }
    const auto& row = Kind::Table::RequireRow(id);
    SetPriceType(row.PriceType());
    // An item paid for with ads shows its number of ads, any other its PriceMoney.
    textPrice->SetText(std::to_string(row.PriceType() == PriceType::Ads ? row.PriceAds() : row.PriceMoney()));
    itemIcon->sprite = row.GetIconSprite(m_versionIndex);
}

template <class Kind>
void ItemUI<Kind>::SetPriceType(PriceType priceType) {
    if (priceType == PriceType::Coin || priceType == PriceType::Ads) {
        priceIcon->sprite = priceType == PriceType::Coin ? coinIcon : adsIcon;
    } else if (priceType != PriceType::Free) {
        Log::Error(fmt::format("Chưa code loại priceType này: {}", static_cast<int>(priceType)));
    }
}

template <class Kind>
Color ItemUI<Kind>::Tint(bool unlocked) const {
    // Weapons keep the base tints; skins get the pale blue and light grey below.
    if (std::same_as<Kind, WeaponKind>) return RagdollItemUI::Tint(unlocked);
    return unlocked ? Color{0.7f, 0.91f, 1, 1} : Color{0.72f, 0.72f, 0.72f, 1};
}

// The template bodies are in this source file, so a kind used elsewhere must be instantiated here,
// or linking fails.
template class ItemUI<SkinKind>;
template class ItemUI<WeaponKind>;

}  // namespace game
