#pragma once

#include "content/palette.hpp"
#include "core/prelude.hpp"

// A backdrop fills its parent in either orientation, and keeps presses from what is behind it.
namespace game::kit {

/// Sky, clouds, hills and earth. `horizon` is the top of the grass, as a share of the height.
SceneObject& Meadow(SceneObject& parent, float horizon = 0.45f);

/// Grape, with rays from `center`, which is given in shares of the width and height.
SceneObject& Sunburst(SceneObject& parent, Vec2 center = {0.5f, 0.72f});

/// Slowly turning rays that fade outwards, as behind a prize.
SceneObject& Rays(SceneObject& parent, float radius, Color color = palette::Sun.WithAlpha(0.6f));

}  // namespace game::kit
