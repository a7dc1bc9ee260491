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

}  // namespace LayerLibrary
}  // namespace game
