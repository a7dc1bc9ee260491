#pragma once

#include "core/prelude.hpp"
#include "engine/draw/camera_rig.hpp"

namespace game {

/// The camera of a battle. It stays inside whatever map is there; give it the fighters as targets.
engine::CameraRig& AddBattleCamera(SceneObject& parent);

}  // namespace game
