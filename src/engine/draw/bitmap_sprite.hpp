#pragma once

#include <string_view>

#include "engine/draw/sprite.hpp"

namespace engine {

/// A sprite of a whole PNG or JPEG file that is not among the assets, with its pivot at the centre and a pixel for an
/// SVG unit. It is kept for the run. Throws if the bytes are no image.
Sprite SpriteFromBitmap(std::string_view fileBytes);

}  // namespace engine
