#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/draw/sprite.hpp"

namespace game {

/// Fetches an image on a thread of its own. Throws the reason if the request fails or the answer is no image.
Task<engine::Sprite> DownloadSprite(std::string url);

}  // namespace game
