#pragma once

#include "data/tables/game_table.hpp"
#include "engine/draw/sprite.hpp"

namespace game {

struct MapRow {
    std::string id;
    engine::Sprite icon;
    Template mapPrefab;

    const std::string& Id() const { return id; }
    const engine::Sprite& Icon() const { return icon; }
    const Template& MapPrefab() const { return mapPrefab; }
};

/// The arenas.
class MapTable final : public GameTable<MapTable, MapRow> {
public:
    static constexpr const char* kPath = "Database/Map";

    /// Without the maps that the settings hid when this was first asked, unless they hid them all.
    static const RowList& RowsFiltered();

    static Template GetMapPrefabById(const std::string& id) { return RequireRow(id, "map prefab").mapPrefab; }
    /// Among all rows, hidden ones too.
    static Template GetMapPrefabByIndex(int index) { return Rows().at(static_cast<std::size_t>(index))->mapPrefab; }
};

}  // namespace game
