/*
 * Sets up the content, start-up hooks and first scene of an engine that the caller has made. The
 * hooks are added before Start, and a requested scene is not started directly: it is left with
 * GateToGame while the start goes through kFirstScene.
 */
#include "app/launch.hpp"

#include "ads/timing/ads_config_library.hpp"
#include "content/content.hpp"
#include "content/scenes/gate_scene.hpp"
#include "core/async/thread_utility.hpp"
#include "data/config/game_config_library.hpp"
#include "engine/scene/scenes.hpp"
#include "screens/start/gate_to_game.hpp"
#include "services/analytics/analytics_config_library.hpp"

namespace game {

engine::Config BaseConfig() {
    return {.title = "Tumble Duel", .version = GAME_VERSION};
}

void Launch(engine::Engine& engine, const std::string& scene) {
    RegisterContent();
    auto& scenes = State<engine::Scenes>();
    // Checked after the content is registered and before any hook is added, so a mistyped name
    // stops the launch early.
    if (!scene.empty() && !scenes.Exists(scene)) throw engine::FatalError("There is no scene \"" + scene + '"');

    engine.startupHooks.Add(ThreadUtility::AutoInstall);
    engine.startupHooks.Add(GameConfigLibrary::AutoInitGameConfigLibrary);
    engine.startupHooks.Add(AnalyticsConfigLibrary::AutoInitAnalyticsConfigLibrary);
    engine.startupHooks.Add(AdsConfigLibrary::AutoInitAdsConfigLibrary);
    // Every start passes through these two, so going on to them would never end.
    if (scene != kFirstScene && scene != kGateScene) GateToGame::requestedScene() = scene;
    engine.Start(kFirstScene);
}

}  // namespace game
