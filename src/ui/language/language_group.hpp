#pragma once

namespace game {

/// The tables of texts.
enum class LanguageGroup { UI, Name, Description, Conversation, Language };

/// The tables of pictures.
enum class LanguageGroupImage { SpriteUI, TextureUI };

}  // namespace game
