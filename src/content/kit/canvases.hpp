#pragma once

#include "core/prelude.hpp"
#include "engine/ui/canvas.hpp"

namespace game::kit {

/// Sorting orders of the canvases. There is room between them for `Order::Popup + 1`.
namespace Order {

inline constexpr int Backdrop = -100;
inline constexpr int Screen = 0;
inline constexpr int Hud = 100;
inline constexpr int Popup = 200;
inline constexpr int TopBar = 300;
inline constexpr int Toast = 400;
inline constexpr int Loading = 500;
inline constexpr int Ads = 600;

}  // namespace Order

inline constexpr float kShortSide = 1080;
/// The strip along the bottom that is kept free for a banner.
inline constexpr float kBannerHeight = 140;
/// Between the screen's edge and what stands in a corner.
inline constexpr float kEdge = 36;

/// Makes the object itself a canvas: 1080 × 1920 in portrait and 1920 × 1080 in landscape.
engine::Canvas& Canvas(SceneObject& object, int order = Order::Screen);

/// All of a screen-filling parent that is above the banner strip.
SceneObject& SafeArea(SceneObject& parent);

}  // namespace game::kit
