#pragma once

#include "engine/draw/sdl_handles.hpp"

namespace engine {

/// All that a round pen of that radius covers as it goes over the letters, and then `drop` pixels down.
/// The result is larger by the radius on every side, and by the drop below. Both pictures are white ARGB8888.
SurfaceHandle Dilate(const SDL_Surface& letters, int radius, int drop);

}  // namespace engine
