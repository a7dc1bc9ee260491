#pragma once

#include "core/prelude.hpp"
#include "data/setup/character_setup_di.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Steps through the computer's levels, in a colour that goes with the level.
class ButtonCpuLevel final : public Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Image> buttonBg;
    Ref<engine::Label> text;
    Color colorMin;
    Color colorMax;

    void SetLevelOnUI(int level);
    void Button_OnClick();

private:
    void OnCreate() override;
};

/// Moves the one-player joystick to the other side, and lights that side's picture.
class ButtonSwitchJoystickPosition final : public Component {
public:
    Ref<engine::Button> buttonToClick;
    Ref<engine::Image> leftImage;
    Ref<engine::Image> rightImage;
    engine::Sprite leftIconGray;
    engine::Sprite leftIconLight;
    engine::Sprite rightIconGray;
    engine::Sprite rightIconLight;

    void SetJoystickPosition(JoystickPositionType side);
    void Button_OnClick();

private:
    void OnCreate() override { buttonToClick->onClick.Add(this, &ButtonSwitchJoystickPosition::Button_OnClick); }
    void OnStart() override { SetJoystickPosition(CharacterSetupDI::JoystickPositionOnePlayerType()); }
};

}  // namespace game
