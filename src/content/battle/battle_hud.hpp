#pragma once

#include "screens/hud/battle_ui_manager.hpp"
#include "screens/hud/popup_cool_down_fight_manager.hpp"

namespace game {

enum class Players { One, Two };

struct BattleHud {
    Joystick& joystickP1;
    Joystick& joystickP2;
    SceneObject& buttonPause;
    PopupCoolDownFightManager& countdown;
};

/// The joysticks, the pause button with its popup, and the countdown.
BattleHud AddBattleHud(SceneObject& sceneRoot, Players players);

/// The classic two-player battle's screen.
BattleUIManager& AddClassicHud(SceneObject& sceneRoot);

}  // namespace game
