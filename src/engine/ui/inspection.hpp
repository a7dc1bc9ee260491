#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.hpp"

/// The screen as a player finds it, for tools and tests. These walk the whole scene.
namespace engine::Inspection {

/// The centre of the object's rectangle.
Vec2 ScreenPoint(SceneObject& object);

/// Not hidden, faded out, scaled to nothing, clipped away or off the screen. It may be behind something.
bool IsShown(SceneObject& object);
/// The plain texts of the labels that are shown.
std::vector<std::string> Texts();

/// Whether a finger at its centre would work it.
bool CanPress(const Selectable& control);
/// The controls that are shown, whether or not they can be pressed.
std::vector<Ref<Selectable>> Controls();
/// Its object's name, and then the texts shown on it.
std::vector<std::string> NamesOf(const Selectable& control);
/// The control of that name that a finger could press, if there is one.
Ref<Selectable> FindPressable(const std::string& name);
/// Why FindPressable finds none.
std::string WhyNotPressable(const std::string& name);

}  // namespace engine::Inspection
