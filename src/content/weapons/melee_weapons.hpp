/*
 * Declares the three builders that RegisterWeapons registers as melee weapon templates.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildSword(SceneObject& root);
void BuildHammer(SceneObject& root);
void BuildLance(SceneObject& root);

}  // namespace game
