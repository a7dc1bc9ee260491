#pragma once

#include "screens/rewards/popup_skin_mission_manager.hpp"

namespace game {

/// The mission's progress, which stands in the middle of the end popup, and the claim popup over it.
PopupSkinMissionManager& AddSkinMissionPopups(SceneObject& sceneRoot);

/// The view "popup prize".
void RegisterPrizePopup();

}  // namespace game
