/*
 * Both overloads end in one instantiation by id: a negative index becomes an empty id, which draws
 * a row from the filtered table.
 */
#include "battle/maps/map_spawner.hpp"

#include "data/tables/map_table.hpp"

namespace game {

MapInfo& MapSpawner::SpawnMap(const std::string& mapId) {
    const std::string id = mapId.empty() ? PickRandom(MapTable::RowsFiltered())->id : mapId;
    return MapTable::GetMapPrefabById(id).Instantiate<MapInfo>();
}

MapInfo& MapSpawner::SpawnMap(int mapIndex) {
    return SpawnMap(mapIndex < 0 ? "" : MapTable::RowsFiltered().at(static_cast<std::size_t>(mapIndex))->id);
}

}  // namespace game
