#pragma once

#include <string>
#include <vector>

#include "battle/maps/point_random.hpp"

namespace game {

/// Beside each of a map's camera bounds: the inside of the walls and ceiling that go with them.
class MapRoom final : public Component {
public:
    engine::Rect area;  ///< Open below.
};

/// On a map's root: where its fighters start and its pickups may lie.
class MapInfo final : public Component {
public:
    std::string mapId;
    Ref<SceneObject> spawnPointP1;
    Ref<SceneObject> spawnPointP2;
    std::vector<Ref<PointRandom>> listPointRandom;

    Vec3 GetSpawnPointP1() const { return spawnPointP1->transform.Position(); }
    Vec3 GetSpawnPointP2() const { return spawnPointP2->transform.Position(); }
    /// Each area is as likely as any other, whatever its size.
    Vec2 GetPositionRandomInMap() const;
    /// All that can be seen of the map. It suits the screen's orientation once the map has first run.
    engine::Rect Limits() const;
    /// Inside the walls and ceiling, which lie beyond what can be seen: a fighter pressed against the ceiling is out of
    /// sight, but only one that leaves this has left the map. It suits the screen as `Limits` does.
    engine::Rect Room() const;
};

}  // namespace game
