#pragma once

#include "engine/base/math.hpp"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// The 9:16 or 16:9 area that the game is shown in. Its points are pixels from the lower left corner.
namespace Screen {

Vec2 Size();

Orientation GetOrientation();
/// The size follows at once, and the window before the next frame.
void SetOrientation(Orientation orientation);

/// In pixels. The window sets it as it is resized.
void SetShortSide(int pixels);

}  // namespace Screen
}  // namespace engine
