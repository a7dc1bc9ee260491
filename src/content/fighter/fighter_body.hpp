#pragma once

#include "core/prelude.hpp"

namespace game {

/// Adds the jointed parts, with their sprites and damage masks, and their two managers to a fighter's root.
void AddFighterBody(SceneObject& root);

}  // namespace game
