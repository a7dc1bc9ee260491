/*
 * Sets up the two on-screen joysticks at start, one component colouring them and the other
 * arranging them for the chosen game mode.
 */
#include "screens/hud/joystick_setup.hpp"

#include "data/setup/battle_selections.hpp"
#include "engine/ui/layout.hpp"
#include "screens/player_color.hpp"

namespace game {

void LoadColorForJoystick::OnStart() {
    if (joystickButtonP1) joystickBgP1->color = joystickButtonP1->color = PlayerColor(0);
    if (joystickButtonP2) joystickBgP2->color = joystickButtonP2->color = PlayerColor(1);
}

void LoadPositionAndActiveForJoystick::OnStart() {
    // Two players need both joysticks where they already are, so nothing is touched.
    if (GameModeDI::GetGameModeSelected() == GameMode::TwoPlayer) return;
    joystickP2->SetActive(false);
    joystickP1->SetActive(true);
    if (CharacterSetupDI::JoystickPositionOnePlayerType() == JoystickPositionType::Right) {
        // Pending layout could still move the second joystick, and its position is copied just
        // below. Without the flush the first could land on an outdated spot.
        State<engine::LayoutQueue>().Flush();
        joystickP1->transform.SetPosition(joystickP2->transform.Position());
    }
}

}  // namespace game
