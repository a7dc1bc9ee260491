/*
 * Binds the fight button and the view's opening and closing at creation. The handlers are compiled
 * once per mode, and kAlone picks the scene and the analytics event in each.
 */
#include "screens/setup/view_choose_character.hpp"

#include "screens/top_bars/popup_key_top.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {

using Analytics = AnalyticsLogEventLibrary;

template <GameMode Mode>
void ViewChooseCharacterManager<Mode>::OnCreate() {
    buttonFight->onClick.Add(this, &ViewChooseCharacterManager::ButtonFight_OnClick);
    viewAnimOfThis->ViewEvent().OnOpen.Add(this, &ViewChooseCharacterManager::OnViewOpen);
    viewAnimOfThis->ViewEvent().OnClose.Add(this, &ViewChooseCharacterManager::OnViewClose);
}

template <GameMode Mode>
void ViewChooseCharacterManager<Mode>::ButtonFight_OnClick() const {
    // The mode is set before the load is requested, so it is already in place when the battle
    // scene comes up.
    GameModeDI::SetGameMode(Mode);
    SceneTransitioner::Default().LoadSceneAsync(kAlone ? "One Player" : "Two Player");
    PopupKeyTop::Instance().Close();
}

template <GameMode Mode>
void ViewChooseCharacterManager<Mode>::OnViewOpen() const {
    kAlone ? Analytics::PopupShowSetupCharacterOnePlayer() : Analytics::PopupShowSetupCharacterTwoPlayer();
}

template <GameMode Mode>
void ViewChooseCharacterManager<Mode>::OnViewClose() const {
    kAlone ? Analytics::PopupCloseSetupCharacterOnePlayer() : Analytics::PopupCloseSetupCharacterTwoPlayer();
}

// The member bodies live in this source file, so each mode in use must be instantiated here, or it
// fails to link.
template class ViewChooseCharacterManager<GameMode::OnePlayer>;
template class ViewChooseCharacterManager<GameMode::TwoPlayer>;

}  // namespace game
