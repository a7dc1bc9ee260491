#pragma once

#include "core/prelude.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Shows "3", "2", "1" and "Fight!" on the label, for half a second of game time each.
Routine CountDownToFight(Ref<engine::Label> label);

}  // namespace game
