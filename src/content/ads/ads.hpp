#pragma once

#include "core/prelude.hpp"

namespace game {

/// The placard and the banner strip.
void RegisterAds();
/// For the first scene: the facade with its service, condition and listeners.
void AddAdsFacade(SceneObject& root);

}  // namespace game
