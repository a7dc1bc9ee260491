#pragma once

#include <string_view>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Serves the main menu's buttons, and quits the game at two presses of the back key.
class MainMenuViewManager final : public Component {
public:
    static constexpr const char* kOnePlayerSetup = "Choose Character One Player";
    static constexpr const char* kTwoPlayerSetup = "Choose Character Two Player";

    Ref<ViewAnim> popupSetting;
    Ref<engine::Button> buttonSurvival;

    void OpenView(std::string_view viewName) const;
    void OpenChooseCharacterOnePlayer() const;
    /// In landscape, until it is closed.
    void OpenChooseCharacterTwoPlayer() const;
    void OpenSurvival() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTransitionEnd() const;
    void PreloadSomeView() const;
    void WantExitGame();

    double m_lastTimeWantExitGame = 0;
};

}  // namespace game
