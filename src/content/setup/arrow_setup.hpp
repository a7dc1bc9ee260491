#pragma once

#include "ui/views/view_anim.hpp"

namespace game {

/// A popup for developers, in which player 1 is set up by arrows and the maps are shown one at a time.
ViewAnim& AddArrowSetup(SceneObject& sceneRoot);

}  // namespace game
