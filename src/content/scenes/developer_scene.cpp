/*
 * Builds the scene from which a developer reaches the cheats, the game's popups, the demos and the
 * other scenes. One grid of buttons fills the screen, and the functions below add to it in the
 * order in which they are called. The popups and demos hang on the scene's root and not on the
 * screen, which matters for the path demo: it switches the screen off while it is shown. Buttons
 * with a view of their own are tied to it by `kit::Opens`; the others call a function or a
 * component's method.
 */
#include "content/scenes/developer_scene.hpp"

#include "ads/facade/ads_manager.hpp"
#include "ads/services/ads_service_test.hpp"
#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "content/menu/settings_popups.hpp"
#include "content/menu/top_bars.hpp"
#include "content/rewards/reward_popups.hpp"
#include "content/scenes/developer_demos.hpp"
#include "content/setup/arrow_setup.hpp"
#include "core/single_instance.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "engine/scene/scenes.hpp"
#include "screens/connection/popup_loading_overlay_all.hpp"
#include "screens/dev/popup_cheat_manager.hpp"
#include "screens/dev/test_method.hpp"
#include "screens/menu/popup_rate_manager.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "screens/top_bars/popup_key_top.hpp"
#include "services/remote_config/test_remote_config.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"
#include "ui/toasts/toast_multiple.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {
namespace {

constexpr Vec2 kActionSize{334, 124};

// The default size is that of the scene's grid cells. The cheat panel has larger cells and passes
// its own size.
engine::Button& Action(SceneObject& parent, const std::string& text, kit::Tone tone, Vec2 size = kActionSize) {
    return DeveloperAction(parent, text, tone, size);
}

// The manager sits on the popup's root and does the work; the buttons only call it. The view is
// returned so that the caller can tie a button to it.
ViewAnim& AddCheatPanel(SceneObject& root) {
    constexpr Vec2 kSize{396, 140};
    constexpr int kCoins = 1000;
    auto& cheats = root.Add<PopupCheatManager>();
    const auto popup = kit::Popup(root, "", kit::Coral);
    popup.title.SetText("Cheats");
    kit::Closes(kit::CloseButton(popup), popup.view);
    cheats.viewAnim = popup.view;

    SceneObject& grid = kit::Grid(popup.column, 2, kSize);
    Action(grid, "+1 key", kit::Sun, kSize).onClick.Add(&cheats, &PopupCheatManager::PlusKey);
    // The caption and the amount come from the same constant, so the button reads "+1000 coins"
    // and adds 1000.
    Action(grid, fmt::format("+{} coins", kCoins), kit::Sun, kSize).onClick.Add(cheats, [&cheats] {
        cheats.PlusCoin(kCoins);
    });
    Action(grid, "All weapons", kit::Sky, kSize).onClick.Add(&cheats, &PopupCheatManager::UnlockAllWeapon);
    // The manager gets this button and its label, so the caption set here also serves as its text
    // for the mission's progress.
    cheats.buttonSkinMission = Action(grid, "Skin Mission", kit::Leaf, kSize);
    cheats.buttonSkinMission->onClick.Add(&cheats, &PopupCheatManager::CompleteSkinMission);
    cheats.textSkinMissionProgress = kit::LabelOf(*cheats.buttonSkinMission);
    return popup.view;
}

// Opens the chests together with the key bar, and closes the bar when the chests close. The
// closing handler is attached at each opening, so it goes on the one-time actions; on lasting ones
// the handlers would add up.
void OpenChests() {
    // The popup offers no way out before a chest has been opened.
    if (KeyPrizeDI::GetAmount() == 0) return ToastMultiple::Show("Not enough keys");
    PopupPrizeManagerV2::Instance().Open();
    PopupKeyTop::Instance().Open();
    PopupPrizeManagerV2::Instance().viewAnim->ViewActionOnce().OnClose.Add([] { PopupKeyTop::Instance().Close(); });
}

/// Puts the mock ad in front of the networks, or takes it away again.
void SwitchMockAds() {
    using enum AdsServiceTest::TestMode;
    const Ref<AdsManager> facade = SingleInstance<AdsManager>::Get();
    // Without a facade the loop runs over an empty list, and the press does nothing. Otherwise it
    // runs over a copy of the facade's list.
    for (const Ref<AdsService>& service : facade ? facade->listAdsService : std::vector<Ref<AdsService>>()) {
        // The list holds services of several types. The cast gives null for those that are not the
        // mock, and they are left as they are.
        if (auto* mock = dynamic_cast<AdsServiceTest*>(service.Get())) {
            // Any mode other than `On` turns to `On`, so the button has two states whatever the
            // mode was before.
            mock->testMode = mock->testMode == On ? Off : On;
            ToastMultiple::Show(mock->testMode == On ? "Mock ads on" : "Mock ads off");
        }
    }
}

// A coroutine: the game runs on under the overlay during the wait, and the closing happens when it
// resumes three seconds later.
Routine ShowOverlayBriefly() {
    PopupLoadingOverlayAll::Instance().Open();
    co_await engine::RealSeconds(3);
    PopupLoadingOverlayAll::Instance().Close();
}

void GoToMainMenu() {
    // The Landscape button of this scene may have turned the screen, so it is turned back before
    // the menu loads.
    SwitchOrientationScreen::SwitchToPortrait();
    SceneTransitioner::Default().LoadSceneAsync("Main Menu");
}

void AddPopupActions(SceneObject& root, SceneObject& actions) {
    // C++ doesn't fix which argument is evaluated first. The order of the grid doesn't depend on
    // it, because the button goes into the grid and the popup under the root.
    kit::Opens(Action(actions, "Cheats", kit::Coral), AddCheatPanel(root.AddChild("Popup Cheat")));
    kit::Opens(Action(actions, "Settings", kit::Sky), AddSliderSettingsPopup(root));
    Action(actions, "Chests", kit::Sky).onClick.Add(OpenChests);
    PopupSkinMissionManager& mission = AddSkinMissionPopups(root);
    // `CheckAndOpen` takes an argument, so a lambda supplies it where the other actions can pass
    // the method itself.
    Action(actions, "Mission step", kit::Sky).onClick.Add(mission, [&mission] { mission.CheckAndOpen(true); });
    Action(actions, "Hide mission", kit::Sky).onClick.Add(&mission, &PopupSkinMissionManager::Close);
    Action(actions, "Rating", kit::Sky).onClick.Add(PopupRateManager::Open);
    Action(actions, "Overlay", kit::Sky).onClick.Add(ShowOverlayBriefly);
    Action(actions, "Mock ads", kit::Sky).onClick.Add(SwitchMockAds);
}

// Takes the screen apart from the root, because the path demo has to switch off the screen and not
// the whole scene, of which it is itself a part.
void AddDemoActions(SceneObject& root, SceneObject& screen, SceneObject& actions) {
    kit::Opens(Action(actions, "Skeletons", kit::Grape), AddSkeletonDemo(root));
    SceneObject& paths = AddPathDemo(root, screen);
    Action(actions, "Paths", kit::Grape).onClick.Add(paths, [&paths, &screen] {
        // The reverse of what the demo's close button does.
        screen.SetActive(false);
        paths.SetActive(true);
    });
    Action(actions, "View Test", kit::Grape).onClick.Add([] {
        SceneTransitioner::Default().LoadSceneAsync("View Test");
    });
    Action(actions, "Social login", kit::Grape).onClick.Add(&root.Add<TestMethod>(), &TestMethod::LoginFB);
    // No button is tied to this one; it just has to be in the scene.
    root.Add<TestRemoteConfig>();
}

void BuildDeveloperScene(SceneObject& root) {
    SceneObject& screen = root.AddChild("Developer");
    // One step under the order of the screens, so that views opened from here lie over the
    // buttons.
    kit::Canvas(screen, kit::Order::Screen - 1);
    kit::Sunburst(screen);
    AddCoinBar(root);
    PopupKeyTop::Instance();  // The main menu has not made it, and a cheated key should show.

    // The grid stands on the bottom edge, raised by the height of a banner ad and 30 more, so that
    // a banner doesn't cover the lowest row.
    SceneObject& actions =
        kit::Place(kit::Grid(screen, 3, kActionSize, 20), kit::Anchor::Bottom, {0, kit::kBannerHeight + 30});
    AddPopupActions(root, actions);
    AddDemoActions(root, screen, actions);
    kit::Opens(Action(actions, "Arrow selecters", kit::Grape), AddArrowSetup(root));
    Action(actions, "Portrait", kit::Night).onClick.Add(SwitchOrientationScreen::SwitchToPortrait);
    Action(actions, "Landscape", kit::Night).onClick.Add(SwitchOrientationScreen::SwitchToLandscape);
    Action(actions, "Main Menu", kit::Leaf).onClick.Add(GoToMainMenu);
}

}  // namespace

void RegisterDeveloperScene() {
    // The test scene's back button loads this scene by the same name, so the two strings must stay
    // equal.
    State<engine::Scenes>().Register("Developer", BuildDeveloperScene);
}

}  // namespace game
