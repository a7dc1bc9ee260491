#pragma once

namespace game {

/// "Developer": what no scene of the game leads to.
void RegisterDeveloperScene();

}  // namespace game
