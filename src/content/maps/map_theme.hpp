#pragma once

#include <string>

#include "battle/maps/terrain_renderer.hpp"

namespace game {

/// A map's sorting orders. Fighters and their weapons are in front of them all.
namespace MapOrder {

inline constexpr int Backdrop = -1000;
inline constexpr int Weather = -990;
inline constexpr int Decor = -980;
inline constexpr int Hazard = -970;
inline constexpr int Wall = -960;
inline constexpr int Terrain = -950;
inline constexpr int Loose = -940;

}  // namespace MapOrder

/// What the ground is like in one kind of landscape.
struct MapTheme {
    TerrainStyle terrain;
    float friction;
};

/// Adds the backdrop and the weather that the theme's file describes, and returns the rest of it.
MapTheme AddScenery(SceneObject& root, const std::string& themePath);

engine::Sprite MapSprite(const std::string& name);

}  // namespace game
