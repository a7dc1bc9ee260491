#pragma once

#include "core/prelude.hpp"

namespace game {

using SceneObjectEvent = Event<Ref<SceneObject>>;

}  // namespace game
