#include "content/content.hpp"

#include "content/scenes/splash_scene.hpp"
#include "core/config/build_configs.hpp"

namespace game {

void RegisterContent() {
    BuildConfigs::Register("settings/build_configs.json");
    RegisterSplashScene();
}

}  // namespace game
