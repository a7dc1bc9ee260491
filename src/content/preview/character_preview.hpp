#pragma once

#include <string>

#include "screens/preview/character_previewer_skeletal.hpp"

namespace game {

/// A square of that height with an idling fighter on its shadow, who leaves room above for a hat and a raised sword.
/// Player 2 faces left.
CharacterPreviewer_Skeletal& AddCharacterPreview(SceneObject& parent, float height, int playerIndex = 0);
/// The same square with the bare figure, for those who drive the skeleton themselves.
SkeletalUIHelper& AddFigure(SceneObject& parent, float height, bool facesLeft = false);

/// A template of that sprite, which fills the rectangle that it is put in.
void RegisterIcon(const std::string& path, const std::string& spritePath);

}  // namespace game
