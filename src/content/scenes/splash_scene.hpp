#pragma once

namespace game {

void RegisterSplashScene();

}  // namespace game
