/*
 * Declares the functions that assemble boxing gloves, dagger and dual sword.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildBoxingGloves(SceneObject& root);
void BuildDagger(SceneObject& root);
void BuildDualSword(SceneObject& root);

}  // namespace game
