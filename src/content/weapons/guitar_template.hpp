/*
 * Declares the function that assembles a guitar on the given root.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildGuitar(SceneObject& root);

}  // namespace game
