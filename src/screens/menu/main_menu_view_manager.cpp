/*
 * Runs the main menu: its buttons open setup views, and the back key leaves the game. The setup
 * views are fetched and closed at start, so that later openings find them ready. The top bar and
 * the notice about saves wait for the scene transition to end. The exit logic keeps one piece of
 * state, the time of the last press that did not quit.
 */
#include "screens/menu/main_menu_view_manager.hpp"

#include "data/config/game_config_library.hpp"
#include "engine/application.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "save/database/db_manager.hpp"
#include "screens/save_notices.hpp"
#include "screens/top_bars/popup_key_top.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "ui/orientation/switch_orientation_screen.hpp"
#include "ui/toasts/toast_multiple.hpp"
#include "ui/transition/scene_transitioner.hpp"
#include "ui/views/back_key_button.hpp"
#include "ui/views/view_resources.hpp"

namespace game {
namespace {

// Both the time allowed for the second press and the time the toast stays, so the hint is up for
// as long as it holds true.
constexpr float kSecondPressSeconds = 1;

}  // namespace

void MainMenuViewManager::OpenView(std::string_view viewName) const {
    ViewResources::Instance().OpenViewForce(viewName);
}

void MainMenuViewManager::OpenChooseCharacterOnePlayer() const {
    AnalyticsLogEventLibrary::ButtonClickOnePlayer();
    OpenView(kOnePlayerSetup);
}

void MainMenuViewManager::OpenChooseCharacterTwoPlayer() const {
    AnalyticsLogEventLibrary::ButtonClickTwoPlayer();
    ViewAnim& setup = *ViewResources::Instance().GetViewForce(kTwoPlayerSetup);
    setup.Open();
    // Registered for one closing only, so each opening has to add it again. It is what turns the
    // screen back to portrait.
    setup.ViewActionOnce().OnClose.Add(SwitchOrientationScreen::SwitchToPortrait);
    SwitchOrientationScreen::SwitchToLandscape();
}

void MainMenuViewManager::OpenSurvival() const {
    AnalyticsLogEventLibrary::ButtonClickSurvival();
    ToastMultiple::Show("Coming soon...");
}

void MainMenuViewManager::OnCreate() {
    // The top bar and the save notice both hang on this event.
    SceneTransitioner::eventStatic().onTransitionEnd.Add(this, &MainMenuViewManager::OnTransitionEnd);
}

void MainMenuViewManager::OnStart() {
    buttonSurvival->GetObject().SetActive(GameConfigLibrary::Get().enableButtonSurvival);
    PreloadSomeView();
}

void MainMenuViewManager::OnFrame() {
    // A screen or popup that is open takes the back key for its own way back.
    if (State<engine::Input>().WentDown(engine::Key::Escape) && !BackKeyButton::TakesThePress()) WantExitGame();
}

void MainMenuViewManager::OnTransitionEnd() const {
    PopupKeyTop::Instance().Open();
    if (DBManager::TakeSetAsideCount() > 0) ShowSaveNotice("menu_save_set_aside");
}

void MainMenuViewManager::PreloadSomeView() const {
    Log::Info("Preload some view");
    for (const char* name : {kOnePlayerSetup, kTwoPlayerSetup}) {
        ViewAnim& view = *ViewResources::Instance().GetViewForce(name);
        // Fetching a view must not leave it showing over the menu, so it is closed at once,
        // without an animation.
        view.CloseInstant();
        // While the loading view is up, so that the first opening doesn't stutter.
        engine::Canvas::Rehearse(view.GetObject());
    }
}

void MainMenuViewManager::WantExitGame() {
    // Real time, so a changed time scale neither stretches nor shortens the wait.
    const double now = Time::RealNow();
    // After a press at 10.0, one at 10.8 is 0.8 seconds later and quits. One at 11.5 is 1.5
    // seconds later, so it counts as a new first press and shows the toast again.
    if (now - m_lastTimeWantExitGame <= kSecondPressSeconds) {
        Log::Info("Quit game");
        return engine::Application::Quit();
    }
    m_lastTimeWantExitGame = now;
    ToastMessage toast = ToastMultiple::CreateMessage(true);
    toast.message = "Click again to exit game";
    toast.duration = kSecondPressSeconds;
    ToastMultiple::Show(toast);
}

}  // namespace game
