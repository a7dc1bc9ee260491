#pragma once

#include "core/prelude.hpp"

namespace game {

/// Places the offline watchdog in a scene, which it then outlives.
void AddOfflineWatchdog(SceneObject& sceneRoot);

/// The views of the rate popup, the offline watchdog and the loading overlay.
void RegisterServicePopups();

}  // namespace game
