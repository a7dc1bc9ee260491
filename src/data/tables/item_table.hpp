#pragma once

#include "data/tables/game_table.hpp"
#include "engine/draw/sprite.hpp"

namespace game {

/// The id and the price of a skin or a weapon. Read prices through the accessors, which apply the game's settings.
struct PricedRow {
    std::string id;
    game::PriceType priceType = game::PriceType::Free;
    int priceMoney = 0;
    int priceAds = 1;

    const std::string& Id() const { return id; }
    /// Ads in place of Coin while coins are off.
    game::PriceType PriceType() const;
    int PriceMoney() const { return priceMoney; }
    /// 1 unless the epic shop is on.
    int PriceAds() const;

    bool IsFree() const { return priceType == game::PriceType::Free; }
    /// It costs several ads.
    bool IsEpic() const { return PriceType() == game::PriceType::Ads && PriceAds() > 1; }
};

/// How one version of an item is shown in lists.
struct ItemVersion {
    engine::Sprite iconSprite;
    Template iconPrefab;

    const engine::Sprite& IconSprite() const { return iconSprite; }
    const Template& IconPrefab() const { return iconPrefab; }
};

/// An item with at least one version.
template <class TVersion>
struct ItemRow : PricedRow {
    std::vector<TVersion> listVersion;

    const std::vector<TVersion>& ListVersion() const { return listVersion; }
    /// The first one stands in for any beyond the last.
    const TVersion& Version(int versionIndex) const {
        return listVersion.at(versionIndex < std::ssize(listVersion) ? static_cast<std::size_t>(versionIndex) : 0);
    }

    Template GetIconPrefab(int versionIndex) const { return Version(versionIndex).iconPrefab; }
    engine::Sprite GetIconSprite(int versionIndex) const { return Version(versionIndex).iconSprite; }
};

/// What the tables of skins and of weapons share.
template <class TTable, class TRow>
class ItemTable : public GameTable<TTable, TRow> {
public:
    static Template GetIconPrefab(const std::string& id, int versionIndex) {
        return ItemTable::RequireRow(id).GetIconPrefab(versionIndex);
    }
    static engine::Sprite GetIconSprite(const std::string& id, int versionIndex) {
        return ItemTable::RequireRow(id).GetIconSprite(versionIndex);
    }

    static auto GetRowsByPriceType(PriceType priceType) {
        return ItemTable::RowsWhere([priceType](const TRow& row) { return row.PriceType() == priceType; });
    }
    static auto GetRowsMultipleAds() {
        return ItemTable::RowsWhere([](const TRow& row) { return row.IsEpic(); });
    }
    static auto GetRowsSingleAdsOrCoin() {
        return ItemTable::RowsWhere([](const TRow& row) { return !row.IsFree() && !row.IsEpic(); });
    }

private:
    friend TTable;
    ItemTable() = default;
};

}  // namespace game
