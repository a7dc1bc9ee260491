/*
 * Declares the function that assembles a gun on the given root.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildGun(SceneObject& root);

}  // namespace game
