#pragma once

#include "screens/end/popup_one_player_end_manager.hpp"
#include "screens/end/popup_two_player_end_manager.hpp"

namespace game {

/// For portrait.
PopupOnePlayerEndManager& AddOnePlayerEndPopup(SceneObject& sceneRoot);
/// For landscape.
PopupTwoPlayerEndManager& AddTwoPlayerEndPopup(SceneObject& sceneRoot);

}  // namespace game
