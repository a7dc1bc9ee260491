#pragma once

#include "core/prelude.hpp"

namespace game {

/// Registers the templates "Pickup/Coin" and "Pickup/Key".
void RegisterPickups();

}  // namespace game
