/*
 * Holds two option buttons that change a stored setting and then redraw themselves. After a change
 * the handlers read the value back from CpuLevelDI or CharacterSetupDI, so the display follows
 * what was really stored.
 */
#include "screens/setup/options/option_buttons.hpp"

#include "data/setup/battle_selections.hpp"

namespace game {

void ButtonCpuLevel::SetLevelOnUI(int level) {
    text->SetText(fmt::format("Lv.{}", level));
    // At least 1, so that equal lowest and highest levels don't divide by zero.
    const int steps = std::max(1, CpuLevelDI::maxLevel() - CpuLevelDI::minLevel());
    const float share =
        static_cast<float>(CpuLevelDI::currentLevel() - CpuLevelDI::minLevel()) / static_cast<float>(steps);
    // With levels 1 to 5, current level 3 gives 2 / 4 = 0.5, halfway between the colours. The
    // clamp covers a level outside the range.
    buttonBg->color = engine::Lerp(colorMin, colorMax, std::clamp(share, 0.0f, 1.0f));
}

void ButtonCpuLevel::Button_OnClick() {
    CpuLevelDI::IncreaseCpuLevel();
    SetLevelOnUI(CpuLevelDI::currentLevel());
}

void ButtonCpuLevel::OnCreate() {
    SetLevelOnUI(CpuLevelDI::currentLevel());
    button->onClick.Add(this, &ButtonCpuLevel::Button_OnClick);
}

void ButtonSwitchJoystickPosition::SetJoystickPosition(JoystickPositionType side) {
    const bool left = side == JoystickPositionType::Left;
    // Checked before a sprite is touched, so an unknown side leaves both pictures as they were.
    if (!left && side != JoystickPositionType::Right) {
        return Log::Error(fmt::format("Chưa code loại joystick position này: {}", static_cast<int>(side)));
    }
    leftImage->sprite = left ? leftIconLight : leftIconGray;
    rightImage->sprite = left ? rightIconGray : rightIconLight;
}

void ButtonSwitchJoystickPosition::Button_OnClick() {
    CharacterSetupDI::SwitchJoystickPositionOnePlayer();
    SetJoystickPosition(CharacterSetupDI::JoystickPositionOnePlayerType());
}

}  // namespace game
