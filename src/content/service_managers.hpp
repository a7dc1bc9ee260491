#pragma once

#include "core/prelude.hpp"

namespace game {

/// For the first scene: Firebase, the remote configuration and the analytics, which outlive it.
void AddServiceManagers(SceneObject& root);

}  // namespace game
