#pragma once

#include "ui/transition/scene_transitioner.hpp"

namespace game {

/// The backdrop and the logo that the splash, the gate and the loading view share. Returns the logo.
SceneObject& AddTitleCard(SceneObject& canvas);

/// Makes the object a closed loading view with a transitioner that is not the default one.
SceneTransitioner& BuildLoadingView(SceneObject& root);

/// The default transitioner, and its setting.
void RegisterLoadingView();

}  // namespace game
