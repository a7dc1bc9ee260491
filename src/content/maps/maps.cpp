/*
 * Turns the map table and one JSON file per map into scene templates. RegisterMaps takes the ids
 * from MapIds and registers a builder for each; when a builder runs, it reads its map's file and
 * hands the result to BuildMap. The theme is loaded first there, because the map's pieces and both
 * orientation limits are made with it. The spawn points and pickup areas end up in MapInfo.
 */
#include "content/maps/maps.hpp"

#include <algorithm>

#include "battle/maps/map_fix_limit_with_screen_orientation.hpp"
#include "battle/maps/map_info.hpp"
#include "content/maps/map_pieces.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/json_values.hpp"
#include "engine/draw/camera_rig.hpp"

namespace game {
namespace {

using engine::Rect;
using nlohmann::json;

/// Thinner walls let fighters through.
constexpr float kWallThickness = 10;
constexpr float kWallShown = 1.5f;

// A map called "Ice Cave" is read from maps/Ice_Cave.json, while its template name keeps the
// space.
std::string FileName(std::string id) {
    std::ranges::replace(id, ' ', '_');
    return id;
}

/// Two walls and a ceiling just out of sight, the room inside them, the camera's bounds, and the pieces that only this
/// orientation has.
SceneObject& AddLimit(SceneObject& root, const std::string& orientation, const json& map, const MapTheme& theme) {
    const json& entry = map.at(orientation);
    const Rect room = entry.at("room");
    SceneObject& limit = root.AddChild(orientation);
    limit.Add<MapRoom>().area = room;
    // A room from (-10, -20) to (10, 20) gives bounds from (-11.5, -20) to (11.5, 19.5): 1.5 of
    // each side wall may show, but the top stops 0.5 short of the ceiling.
    limit.Add<engine::CameraBounds>().area = {room.min - Vec2(kWallShown, 0), room.max + Vec2(kWallShown, -0.5f)};

    // For that same room, outer runs from (-20, -30) to (20, 30). The walls span its full height
    // and the ceiling its full width, so the corners overlap and leave no gap. Nothing here closes
    // the bottom.
    const Rect outer{room.min - kWallThickness, room.max + kWallThickness};
    AddWalls(limit, theme,
             {{outer.min, {room.min.x, outer.max.y}},
              {{room.max.x, outer.min.y}, outer.max},
              {{outer.min.x, room.max.y}, outer.max}});
    AddMapPieces(limit, entry, theme);
    return limit;
}

PointRandom& AddPickupArea(SceneObject& root, const Rect& area) {
    auto& points = root.AddChild("Pickup Area", area.Center()).Add<PointRandomRectange>();
    points.size = area.Size();
    return points;
}

void BuildMap(SceneObject& root, const std::string& id, const json& map) {
    root.layer = LayerLibrary::Environment();
    const MapTheme theme = AddScenery(root, "maps/themes/" + map.at("theme").get<std::string>() + ".json");
    AddMapPieces(root, map, theme);

    auto& info = root.Add<MapInfo>();
    info.mapId = id;
    info.spawnPointP1 = root.AddChild("Spawn P1", map.at("spawns").at(0).get<Vec2>());
    info.spawnPointP2 = root.AddChild("Spawn P2", map.at("spawns").at(1).get<Vec2>());
    for (const json& area : map.at("pickups")) info.listPointRandom.emplace_back(AddPickupArea(root, area));

    auto& limits = root.Add<MapFixLimitWithScreenOrientation>();
    limits.listLimitPortrait = {AddLimit(root, "portrait", map, theme)};
    limits.listLimitLandscape = {AddLimit(root, "landscape", map, theme)};
    // Both limits are built up front, and the portrait one starts in force.
    limits.listLimitLandscape.front()->SetActive(false);
}

}  // namespace

std::vector<std::string> MapIds() {
    std::vector<std::string> ids;
    engine::Assets::ReadJson("tables/maps.json", [&](const json& rows) {
        for (const json& row : rows) ids.push_back(row.at("id"));
    });
    return ids;
}

Template MapTemplate(const std::string& id) {
    return Template("Map/" + id);
}

void RegisterMaps() {
    for (const std::string& id : MapIds()) {
        // The id is copied into the builder, as the list that it comes from is gone once this
        // function returns.
        Template::Register(MapTemplate(id).Name(), [id](SceneObject& root) {
            engine::Assets::ReadJson("maps/" + FileName(id) + ".json",
                                     [&](const json& map) { BuildMap(root, id, map); });
        });
    }
}

}  // namespace game
