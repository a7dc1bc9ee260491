/*
 * Declares the builders that are registered under "bomb" and "boomerang".
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildBomb(SceneObject& root);
void BuildBoomerang(SceneObject& root);

}  // namespace game
