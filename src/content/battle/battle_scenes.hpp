#pragma once

namespace game {

/// "One Player", "Two Player" and "Two Player Classic".
void RegisterBattleScenes();

}  // namespace game
