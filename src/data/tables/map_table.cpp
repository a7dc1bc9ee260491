#include "data/tables/map_table.hpp"

#include "data/config/game_config_library.hpp"

namespace game {
namespace {

MapTable::RowList Filter() {
    const auto& hidden = GameConfigLibrary::Get().listMapIgnore;
    MapTable::RowList rows = MapTable::RowsWhere([&](const MapRow& row) { return !hidden.contains(row.id); });
    if (!rows.empty()) return rows;
    // A battle needs a map, and the map choice something to offer.
    Log::Error("list_map_ignore would hide every map, so it hides none");
    return MapTable::Rows();
}

struct FilteredMaps {
    MapTable::RowList rows = Filter();
};

}  // namespace

const MapTable::RowList& MapTable::RowsFiltered() {
    return State<FilteredMaps>().rows;
}

}  // namespace game
