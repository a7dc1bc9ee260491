#pragma once

#include <string>

#include "battle/maps/map_info.hpp"

namespace game {

/// Puts a map of the map table into the scene. Throws std::out_of_range if there is no such map.
class MapSpawner final : public Component {
public:
    /// An empty id is a random one of the maps that are not hidden.
    static MapInfo& SpawnMap(const std::string& mapId);
    /// Counts among the maps that are not hidden. A negative index is a random one.
    static MapInfo& SpawnMap(int mapIndex);
};

}  // namespace game
