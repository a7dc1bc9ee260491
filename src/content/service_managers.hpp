#pragma once

#include "core/prelude.hpp"

namespace game {

/// For the first scene: Firebase, the remote configuration and the analytics, which outlive it.
void AddServiceManagers(SceneObject& root);

/// Counts the time and the days played. It reads the saves in its first frame, so it comes after the login.
Template TimeOnlineTemplate();

}  // namespace game
