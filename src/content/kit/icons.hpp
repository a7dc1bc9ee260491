#pragma once

#include <string_view>

#include "core/prelude.hpp"
#include "engine/ui/image.hpp"

namespace game::kit {

/// One of art/icons: back, check, chest_closed, chest_open, close, coin, dice, gear, home, key, key_empty, left, lock,
/// music, music_off, pause, play, plus, question, replay, right, shop, sound, sound_off, star, star_empty, video.
engine::Sprite IconSprite(std::string_view name);

engine::Image& Icon(SceneObject& parent, std::string_view name, float size = 96);
/// Any sprite, as large as fits. It may be empty for now.
engine::Image& Picture(SceneObject& parent, engine::Sprite sprite, Vec2 size);

}  // namespace game::kit
