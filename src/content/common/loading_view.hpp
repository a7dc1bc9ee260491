#pragma once

#include "ui/transition/scene_transitioner.hpp"

namespace game {

/// Makes the object a closed loading view with a transitioner that is not the default one.
SceneTransitioner& BuildLoadingView(SceneObject& root);

/// The default transitioner, and its setting.
void RegisterLoadingView();

}  // namespace game
