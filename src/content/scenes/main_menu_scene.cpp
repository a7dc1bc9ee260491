/*
 * Builds the main menu: a meadow with two breathing fighters and a swaying logo, the buttons for
 * the game modes, the settings and the shop, and the menu's music. `MainMenuViewManager` is added
 * first and receives the settings popup and the survival button, and the mode buttons call its
 * methods. The movements share one looping helper, which turns an animator's time into a wave.
 */
#include "content/scenes/main_menu_scene.hpp"

#include "battle/rating/show_popup_rate_checker.hpp"
#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "content/menu/service_popups.hpp"
#include "content/menu/settings_popups.hpp"
#include "content/menu/top_bars.hpp"
#include "data/config/game_config_library.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/scenes.hpp"
#include "screens/menu/main_menu_view_manager.hpp"
#include "screens/shop/popup_shop_manager.hpp"
#include "ui/music/scene_music.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

// The height of the horizon as a share of the screen, from the bottom. The meadow and the
// fighters' anchors both use it, so the fighters stay on the ground on any screen: at a height of
// 1920 it lies at about 874.
constexpr float kHorizon = 0.455f;

/// Loops `pose` with a wave from -1 to 1.
void Sway(SceneObject& object, float seconds, std::function<void(float wave)> pose) {
    // One full sine while `time` goes from 0 to 1: the wave is 1 at 0.25, -1 at 0.75 and 0 at both
    // ends, so the loop has no jump.
    object.Add<engine::Animator>().states = {{"Sway", seconds, true, [pose = std::move(pose)](float time, float) {
                                                  pose(std::sin(2 * engine::kPi * time));
                                              }}};
}

void AddPosedFighter(SceneObject& screen, const char* art, float x, float breathSeconds) {
    SceneObject& fighter = kit::Picture(screen, engine::Sprite(art), {440, 510}).GetObject();
    // With the pivot at the bottom, the scaling below leaves the feet where they are and moves the
    // head.
    kit::RectTransform::Of(fighter).Place({0.5f, kHorizon}, {x, -16}).SetPivot(Anchor::Bottom);
    // Breathing in makes the fighter taller and a little narrower: at wave 1 the scale is 0.992 by
    // 1.016, which makes a height of 510 about 518.
    Sway(fighter, breathSeconds,
         [&fighter](float wave) { fighter.transform.SetLocalScale({1 - 0.008f * wave, 1 + 0.016f * wave, 1}); });
}

void AddScenery(SceneObject& screen) {
    kit::Meadow(screen, kHorizon);
    SceneObject& logo = kit::PlaceCenter(kit::Logo(screen), Anchor::Top, {0, -362});
    Sway(logo, 4, [&logo](float wave) { logo.transform.SetLocalAngle(1.2f * wave); });
    // The two breathe at different speeds, 1.5 and 1.7 seconds, so that they don't move in step.
    AddPosedFighter(screen, "art/menu/swordsman.svg", -180, 1.5f);
    AddPosedFighter(screen, "art/menu/hammerer.svg", 205, 1.7f);
}

// `menu.popupSetting` must be set before this call, because it is dereferenced here to tie the
// gear button to it.
void AddButtons(SceneObject& screen, MainMenuViewManager& menu) {
    SceneObject& modes = kit::PlaceCenter(kit::Column(screen, 748, 26), Anchor::Bottom, {0, 468});
    kit::Button(modes, "menu_one_player", kit::Sun, {748, 192})
        .onClick.Add(&menu, &MainMenuViewManager::OpenChooseCharacterOnePlayer);
    kit::Button(modes, "menu_two_players", kit::Sky, {748, 172})
        .onClick.Add(&menu, &MainMenuViewManager::OpenChooseCharacterTwoPlayer);
    // The manager keeps a reference to this mode's button; the two above are only wired to it.
    menu.buttonSurvival = kit::Button(modes, "menu_survival", kit::Grape, {548, 140});
    menu.buttonSurvival->onClick.Add(&menu, &MainMenuViewManager::OpenSurvival);

    kit::Opens(kit::Place(kit::IconButton(screen, "Settings", "gear"), Anchor::TopRight, Vec2(-kit::kEdge)),
               *menu.popupSetting);
    auto& shop =
        kit::Place(kit::IconButton(screen, "Shop", "shop", kit::Coral, 140), Anchor::BottomRight, {-kit::kEdge, 190});
    shop.onClick.Add(PopupShopManager::OpenTabSkin);
    shop.GetObject().Add<ActiveButtonEpicShopWithGameConfig>();
}

void BuildMainMenuScene(SceneObject& root) {
    SceneObject& music = root.AddChild("Music");
    music.Add<FadeStopBGMusicWhenSceneLoadStart>();
    music.Add<FadePlayBGMusicWhenSceneTransitionEnd>().m_soundData = {.clip = "music/menu"};

    SceneObject& screen = root.AddChild("Main Menu");
    kit::Canvas(screen, kit::Order::Screen - 1);  // The views that it opens lie over it.
    auto& menu = screen.Add<MainMenuViewManager>();
    screen.Add<ShowPopupRateChecker>();
    menu.popupSetting = AddSimpleSettingsPopup(root);
    AddScenery(screen);
    AddButtons(screen, menu);
    AddCoinBar(root);
    AddOfflineWatchdog(root);
}

}  // namespace

void RegisterMainMenuScene() {
    State<engine::Scenes>().Register("Main Menu", BuildMainMenuScene);
}

}  // namespace game
