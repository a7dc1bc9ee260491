/*
 * Answers where things are in a map, using its listed pickup areas and components found among its
 * children.
 */
#include "battle/maps/map_info.hpp"

#include "data/tables/game_table.hpp"
#include "engine/draw/camera_rig.hpp"

namespace game {

Vec2 MapInfo::GetPositionRandomInMap() const {
    // Without areas the caller still gets a point, the origin.
    if (listPointRandom.empty()) {
        Log::Error("List point random rỗng");
        return {0, 0};
    }
    return PickRandom(listPointRandom)->GetRandomPosition();
}

engine::Rect MapInfo::Limits() const {
    return GetObject().GetInChildren<engine::CameraBounds>()->area;
}

engine::Rect MapInfo::Room() const {
    return GetObject().GetInChildren<MapRoom>()->area;
}

}  // namespace game
