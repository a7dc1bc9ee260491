/*
 * Builds three battle scenes as object trees and registers their builders by name. AddBattle makes
 * what the modes share: the music, and a controller with its ragdoll builder, map spawner and
 * camera. AddPrizeBattle calls it, then adds the pickup spawners and the HUD, and the scene
 * builders finish with the parts of their own mode. The pieces meet through the controller's
 * fields, which are filled in here.
 */
#include "content/battle/battle_scenes.hpp"

#include "battle/maps/map_spawner.hpp"
#include "battle/modes/one_player_game_mode_manager_v2.hpp"
#include "battle/modes/two_player_game_mode_manager.hpp"
#include "battle/modes/two_player_game_mode_manager_v2.hpp"
#include "battle/pickups/pickup_spawners.hpp"
#include "content/battle/battle_hud.hpp"
#include "content/battle/end_popups.hpp"
#include "content/fighter/fighter_layout.hpp"
#include "content/fighter/fighter_template.hpp"
#include "content/maps/battle_camera.hpp"
#include "content/rewards/reward_popups.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "ragdoll/assembly/ragdoll_builder.hpp"
#include "screens/rewards/popup_skin_mission_manager.hpp"
#include "ui/music/scene_music.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"

namespace game {
namespace {

// Controller is bound by field names alone, so a new mode must declare ragdollBuilder,
// sortingOffsetP2, mapSpawner and cameraRig or this will not compile.
template <class Controller>
Controller& AddBattle(SceneObject& root) {
    SceneObject& music = root.AddChild("Music");
    music.Add<FadeStopBGMusicWhenSceneLoadStart>();
    music.Add<FadePlayBGMusicWhenSceneTransitionEnd>().m_soundData = {.clip = "music/battle"};

    SceneObject& object = root.AddChild("Battle");
    auto& controller = object.Add<Controller>();
    controller.ragdollBuilder = object.Add<RagdollBuilder>();
    controller.ragdollBuilder->listVariant = {Template(kFighterTemplate)};
    // With the offset of 10 the second fighter's trail goes from 9 to 19, above the first
    // fighter's hand fill at 17.
    controller.sortingOffsetP2 = fighter::kSecondFighterOffset;
    controller.mapSpawner = object.Add<MapSpawner>();
    controller.cameraRig = AddBattleCamera(root);
    return controller;
}

template <class Controller>
Controller& AddPrizeBattle(SceneObject& root, Players players) {
    auto& controller = AddBattle<Controller>(root);
    // The spawners join the controller on the "Battle" object that AddBattle made, not on the
    // scene's root.
    SceneObject& object = controller.GetObject();
    controller.keyPrizeSpawner = object.Add<KeyPrizeSpawner>();
    controller.keyPrizeSpawner->keyPrizeTemplate = Template("Pickup/Key");
    controller.coinSpawner = object.Add<CoinSpawner>();
    controller.coinSpawner->coinTemplate = Template("Pickup/Coin");

    const BattleHud hud = AddBattleHud(root, players);
    controller.joystickP1 = hud.joystickP1;
    // BattleHud holds references, so its joystickP2 is bound even for one player. The controller's
    // field stays unset then.
    if (players == Players::Two) controller.joystickP2 = hud.joystickP2;
    controller.buttonPause = hud.buttonPause;
    controller.popupCoolDownFightManager = hud.countdown;
    return controller;
}

/// The setup screen has turned the screen already, unless the scene was asked for on the command line.
void RequireLandscape() {
    if (engine::Screen::GetOrientation() == engine::Orientation::Portrait) SwitchOrientationScreen::SwitchToLandscape();
}

void BuildOnePlayer(SceneObject& root) {
    auto& controller = AddPrizeBattle<OnePlayerGameModeManagerV2>(root, Players::One);
    controller.popupOnePlayerEndManager = AddOnePlayerEndPopup(root);
    controller.popupSkinMissionManager = AddSkinMissionPopups(root);
    // The end popup and the controller share one mission popup, so this has to follow both
    // assignments.
    controller.popupOnePlayerEndManager->popupSkinMissionManager = controller.popupSkinMissionManager;
}

void BuildTwoPlayer(SceneObject& root) {
    RequireLandscape();
    // The right side of an assignment is evaluated first, so the end popup joins the root before
    // the music, the battle and the HUD.
    AddPrizeBattle<TwoPlayerGameModeManagerV2>(root, Players::Two).popupTwoPlayerEndManager =
        AddTwoPlayerEndPopup(root);
}

void BuildTwoPlayerClassic(SceneObject& root) {
    RequireLandscape();
    auto& controller = AddBattle<TwoPlayerGameModeManager>(root);
    controller.battleUIManager = AddClassicHud(root);
    // The classic HUD brings its own joysticks, so battleUIManager must be set before they are
    // read through it.
    controller.joystickP1 = controller.battleUIManager->joystickP1;
    controller.joystickP2 = controller.battleUIManager->joystickP2;
}

}  // namespace

void RegisterBattleScenes() {
    auto& scenes = State<engine::Scenes>();
    scenes.Register("One Player", BuildOnePlayer);
    scenes.Register("Two Player", BuildTwoPlayer);
    scenes.Register("Two Player Classic", BuildTwoPlayerClassic);
}

}  // namespace game
