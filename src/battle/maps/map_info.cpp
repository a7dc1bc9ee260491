#include "battle/maps/map_info.hpp"

#include "engine/draw/camera_rig.hpp"

namespace game {

Vec2 MapInfo::GetPositionRandomInMap() const {
    if (listPointRandom.empty()) {
        Log::Error("List point random rỗng");
        return {0, 0};
    }
    const int area = Random::Range(0, static_cast<int>(listPointRandom.size()));
    return listPointRandom[static_cast<std::size_t>(area)]->GetRandomPosition();
}

engine::Rect MapInfo::Limits() const {
    return GetObject().GetInChildren<engine::CameraBounds>()->area;
}

}  // namespace game
