#pragma once

namespace game {

/// "View Test", where a developer tries out views, tabs, popups, toasts, transitions and languages.
void RegisterViewTestScene();

}  // namespace game
