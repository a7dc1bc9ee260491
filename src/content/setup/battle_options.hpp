#pragma once

#include "core/prelude.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// 1080 × 270, and bound to the next battle's map whenever the view opens. Arrows larger than their usual 120 stand
/// further out, so as to stay clear of the maps; a carousel that is shown small needs them to be hit.
SceneObject& AddMapCarousel(SceneObject& parent, ViewAnim& setupView, float arrowSize = 120);
SceneObject& AddLevelButton(SceneObject& parent);
SceneObject& AddJoystickCard(SceneObject& parent, Vec2 size);
SceneObject& AddFreeCoinsCard(SceneObject& parent, Vec2 size);
/// The same offer on an ordinary button.
SceneObject& AddFreeCoinsButton(SceneObject& parent, Vec2 size);

}  // namespace game
