#pragma once

#include "core/prelude.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// Gives each joystick its player's colour. A player without a knob is skipped.
class LoadColorForJoystick final : public Component {
public:
    Ref<engine::Image> joystickBgP1;
    Ref<engine::Image> joystickButtonP1;
    Ref<engine::Image> joystickBgP2;
    Ref<engine::Image> joystickButtonP2;

private:
    void OnStart() override;
};

/// For one player, leaves only the first joystick, on the side that the player has chosen.
class LoadPositionAndActiveForJoystick final : public Component {
public:
    Ref<SceneObject> joystickP1;  ///< On the left.
    Ref<SceneObject> joystickP2;  ///< On the right.

private:
    void OnStart() override;
};

}  // namespace game
