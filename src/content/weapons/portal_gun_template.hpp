/*
 * Declares the builder that is registered under "portal gun".
 */
#pragma once

#include "core/prelude.hpp"

namespace game {

void BuildPortalGun(SceneObject& root);

}  // namespace game
