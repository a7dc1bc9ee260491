#pragma once

#include "core/prelude.hpp"

namespace game {

/// In the top left corner, over the scene's screens and popups. The scene must have the player logged in.
void AddCoinBar(SceneObject& sceneRoot);

/// The view "popup key top".
void RegisterKeyBar();

}  // namespace game
