/*
 * Registers skin, weapon and map tables whose rows cover each way to price an item: free, for
 * coins, for one ad and for several. Skins and weapons share the four ids.
 */
#pragma once

#include "data/tables/map_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"

namespace game {

/// Puts small tables in the place of the game's own, whose rows come and go.
inline void RegisterSampleTables() {
    const std::vector<PricedRow> prices = {
        {"free"}, {"coin", PriceType::Coin, 50, 2}, {"ad", PriceType::Ads}, {"epic", PriceType::Ads, 0, 3}};
    std::vector<RagdollSkinRow> skins;
    std::vector<RagdollWeaponRow> weapons;
    for (const PricedRow& price : prices) {
        // Every skin has the same two versions, enough to test version lookup.
        skins.push_back({{price, {{{}, Template("first")}, {{}, Template("second")}}}});
        // Naming the prefab after the row lets a test tell which weapon it got.
        weapons.push_back({{price, {{{}, Template(price.id)}}}});
    }
    engine::Resources::Register(RagdollSkinTable::kPath, RagdollSkinTable::FromRows(skins));
    engine::Resources::Register(RagdollWeaponTable::kPath, RagdollWeaponTable::FromRows(weapons));
    engine::Resources::Register(MapTable::kPath, MapTable::FromRows({{"a", {}, Template("Map/a")}, {"b"}, {"c"}}));
}

}  // namespace game
