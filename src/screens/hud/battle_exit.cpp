/*
 * Lets one way out of a battle win, and loads the scene that follows. QuitToMainMenu makes no
 * claim itself, so its caller has to do that first.
 */
#include "screens/hud/battle_exit.hpp"

#include "ads/facade/ads_manager.hpp"
#include "core/single_instance.hpp"
#include "engine/scene/scenes.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game::BattleExit {
namespace {

/// Exists from the claim until the scene has gone.
class Leaving final : public Component {};

}  // namespace

bool Claim() {
    if (SingleInstance<Leaving>::Get()) return false;
    // The marker lives as long as the scene, so later claims find it and fail, and the next scene
    // starts unclaimed.
    SingleInstance<Leaving>::GetOrCreate("Leaving The Battle", Lifetime::Scene);
    return true;
}

void LoadAgain() {
    SceneTransitioner::Default().LoadSceneAsync(State<engine::Scenes>().ActiveName());
}

void LoadMainMenu() {
    SceneTransitioner::Default().LoadSceneAsync("Main Menu");
}

Routine QuitToMainMenu() {
    Log::Info("Button home click");
    // Awaited, so the screen turns and the menu loads only after the ad is done with.
    co_await AdsManager::ShowInterstitialAds(kWhereHome);
    SwitchOrientationScreen::SwitchToPortrait();
    LoadMainMenu();
}

}  // namespace game::BattleExit
