/*
 * Declares the function that assembles a bow on the given root.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildBow(SceneObject& root);

}  // namespace game
