#pragma once

namespace game {

void RegisterMainMenuScene();

}  // namespace game
