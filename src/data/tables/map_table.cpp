#include "data/tables/map_table.hpp"

#include "data/config/game_config_library.hpp"

namespace game {
namespace {

struct FilteredMaps {
    MapTable::RowList rows =
        MapTable::RowsWhere([](const MapRow& row) { return !GameConfigLibrary::Get().listMapIgnore.contains(row.id); });
};

}  // namespace

const MapTable::RowList& MapTable::RowsFiltered() {
    return State<FilteredMaps>().rows;
}

}  // namespace game
