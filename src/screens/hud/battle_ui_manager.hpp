/*
 * Ties the widgets of one battle screen to the few calls a battle makes on it. The countdown
 * reports its end through a token, whereas playing again is left to whoever binds the event.
 */
#pragma once

#include <string>

#include "core/async/token_wait.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "ui/joystick/joystick.hpp"

namespace game {

/// The classic two-player battle's whole screen: pause, countdown, result and joysticks, with no popups.
class BattleUIManager final : public Component {
public:
    Ref<engine::Button> buttonPause;
    // Takes the place of the pause button while the game is paused.
    Ref<engine::Button> buttonResume;
    Ref<engine::Button> buttonHome;
    Ref<engine::Label> textMessage;
    // Appears two real seconds after the closing message.
    Ref<engine::Button> buttonPlayAgain;
    Ref<SceneObject> objOverlay;
    Ref<engine::Label> textCoolDownFight;
    Ref<Joystick> joystickP1;
    Ref<Joystick> joystickP2;
    // While nothing is bound, a press does not claim the way out, so home still works.
    Event<> playAgainGame;  ///< After the interstitial.

    // The token finishes once the countdown's text is hidden again.
    TokenWait<> StartCoolDownFight();
    void SetOverlayActive(bool value) const { objOverlay->SetActive(value); }
    void ShowEndBattle(Color colorWin, std::string message);
    void HideUI();

private:
    void OnStart() override;
    void ButtonPause_OnClick();
    void ButtonResume_OnClick();
    Routine ButtonHome_OnClick();
    Routine ButtonPlayAgain_OnClick();

    void ShowPaused(bool paused) const;
    Routine CoolDownFight(TokenWait<> token);
    Routine ShowMessage(Color colorWin);

    // Empty until HideUI is first called.
    Ref<engine::AlphaGroup> m_cg;
};

}  // namespace game
