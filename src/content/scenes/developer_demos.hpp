#pragma once

#include <string>

#include "content/kit/buttons.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// A button whose text is for developers, and is not translated.
engine::Button& DeveloperAction(SceneObject& parent, const std::string& text, kit::Tone tone, Vec2 size);

/// A popup in which a second fighter mirrors a previewed one, and a third plays a timeline.
ViewAnim& AddSkeletonDemo(SceneObject& parent);

/// The predicted flights of a 2D and a 3D body, drawn in the world. It starts inactive. A canvas would cover it, so
/// switch `screen` off to show it: its close button switches that on again.
SceneObject& AddPathDemo(SceneObject& parent, SceneObject& screen);

}  // namespace game
