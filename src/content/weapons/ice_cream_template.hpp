/*
 * Declares the function that assembles an ice cream weapon.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildIceCream(SceneObject& root);

}  // namespace game
