#pragma once

#include "core/prelude.hpp"

namespace game {

/// Registers the templates "Pickup/Coin" and "Pickup/Key".
void RegisterPickups();

/// Adds the child with which a fighter picks things up, and returns it.
SceneObject& AddItemCollector(SceneObject& torso);

}  // namespace game
