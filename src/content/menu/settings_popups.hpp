#pragma once

#include "ui/views/view_anim.hpp"

namespace game {

/// The main menu's settings.
ViewAnim& AddSimpleSettingsPopup(SceneObject& sceneRoot);
/// The older ones, with sliders and languages.
ViewAnim& AddSliderSettingsPopup(SceneObject& sceneRoot);

}  // namespace game
