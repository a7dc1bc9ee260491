#pragma once

/// The one place that turns the screen. Each call posts EventID::Screen::OnScreenOrientationChanged, with the
/// engine::Orientation, on both dispatchers.
namespace game::SwitchOrientationScreen {

void SwitchToLandscape();
void SwitchToPortrait();

}  // namespace game::SwitchOrientationScreen
