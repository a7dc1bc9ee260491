#pragma once

namespace game {

/// The views behind the two mode buttons. They show nothing: opening one starts its battle.
void RegisterDirectBattles();

}  // namespace game
