#pragma once

#include <string_view>

#include "engine/scene/layers.hpp"

namespace game {

namespace TagLibrary {

inline constexpr std::string_view BodyPart = "Body Part";
inline constexpr std::string_view Environment = "Environment";

}  // namespace TagLibrary

namespace LayerLibrary {

/// Map geometry and hazards. It converts to a mask.
inline engine::Layer Environment() {
    return engine::LayerNamed("Environment");
}

/// Where a hazard that comes and goes strikes. It touches nothing, but the computer keeps an eye on it.
inline engine::Layer HazardLair() {
    return engine::LayerNamed("Hazard Lair");
}

}  // namespace LayerLibrary
}  // namespace game
