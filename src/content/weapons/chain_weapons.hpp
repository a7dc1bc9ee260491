/*
 * Declares the functions that assemble a flail and a grapple.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildFlail(SceneObject& root);
void BuildGrapple(SceneObject& root);

}  // namespace game
