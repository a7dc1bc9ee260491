/*
 * Declares the builder that is registered under "screpter".
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildScrepter(SceneObject& root);

}  // namespace game
