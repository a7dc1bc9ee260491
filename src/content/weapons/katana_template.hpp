/*
 * Declares the function that assembles a katana on the given root.
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildKatana(SceneObject& root);

}  // namespace game
