#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "content/maps/map_theme.hpp"
#include "core/util/libraries.hpp"

namespace game {

/// Builds the ground, hazards, loose things and decoration that a map's file lists in `entry`.
void AddMapPieces(SceneObject& parent, const nlohmann::json& entry, const MapTheme& theme);

void AddWalls(SceneObject& parent, const MapTheme& theme, const std::vector<engine::Rect>& walls);

}  // namespace game
