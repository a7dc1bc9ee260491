/*
 * Ties each table's resource path to a JSON file and to a function that reads one row. Registering
 * stores only a loader; when that runs, it reads the file's entries in order and hands the rows to
 * the table's FromRows. The readers throw when a required key is absent and use defaults for
 * optional ones.
 */
#include "data/tables/table_files.hpp"

#include <nlohmann/json.hpp>

#include "data/tables/map_table.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "engine/assets/assets.hpp"

namespace game {
namespace {

using Json = nlohmann::json;

// An absent key means Free, but an unknown name throws, so a misspelt price can't make an item
// free. Case counts: "ads" is refused.
PriceType ReadPriceType(const Json& json) {
    const std::string name = json.value("priceType", "Free");
    if (name == "Free") return PriceType::Free;
    if (name == "Ads") return PriceType::Ads;
    if (name == "Coin") return PriceType::Coin;
    throw std::invalid_argument("unknown price type \"" + name + '"');
}

ItemVersion ReadIcons(const Json& json) {
    return {engine::Sprite(json.value("iconSprite", "")), Template(json.value("iconPrefab", ""))};
}

// Reads what skins and weapons share. The version's prefab is required, its preview is optional.
template <class TVersion>
ItemRow<TVersion> ReadItem(const Json& json, const char* prefabKey, const char* previewKey) {
    // The inner braces fill PricedRow by position, so these values must stay in the order of its
    // fields.
    ItemRow<TVersion> row{{json.at("id"), ReadPriceType(json), json.value("priceMoney", 0), json.value("priceAds", 1)}};
    for (const Json& version : json.at("listVersion")) {
        row.listVersion.push_back({ReadIcons(version), Template(version.at(prefabKey).template get<std::string>()),
                                   Template(version.value(previewKey, ""))});
    }
    // Version() falls back to the first entry, which therefore has to exist.
    if (row.listVersion.empty()) throw std::invalid_argument('"' + row.id + "\" has no version");
    return row;
}

MapRow ReadMap(const Json& json) {
    return {json.at("id"), engine::Sprite(json.value("icon", "")), Template(json.at("mapPrefab").get<std::string>())};
}

RagdollColorRow ReadColor(const Json& json) {
    const std::string text = json.at("color");
    const auto color = Color::Parse(text);
    if (!color) throw std::invalid_argument('"' + text + "\" is not a colour");
    return {json.at("id"), ReadPriceType(json), *color};
}

RagdollSkinRow ReadSkin(const Json& json) {
    return {ReadItem<SkinVersion>(json, "skinPrefab", "skinPreview"), json.value("isSkeletalSkin", false)};
}

RagdollWeaponRow ReadWeapon(const Json& json) {
    return {ReadItem<WeaponVersion>(json, "weaponPrefab", "weaponPreview"), json.at("name")};
}

// The loader keeps `file` as a bare pointer until the table is loaded, so pass a string literal or
// a text that lives as long.
template <class TTable, class TRow>
void Register(const char* file, TRow (*readRow)(const Json&)) {
    engine::Resources::RegisterLazy<TTable>(TTable::kPath, [file, readRow] {
        std::vector<TRow> rows;
        engine::Assets::ReadJson(file, [&](const Json& json) {
            for (const Json& row : json) rows.push_back(readRow(row));
        });
        return TTable::FromRows(std::move(rows));
    });
}

}  // namespace

void RegisterGameTables() {
    Register<MapTable>("tables/maps.json", ReadMap);
    Register<RagdollColorTable>("tables/colors.json", ReadColor);
    Register<RagdollSkinTable>("tables/skins.json", ReadSkin);
    Register<RagdollWeaponTable>("tables/weapons.json", ReadWeapon);
}

}  // namespace game
