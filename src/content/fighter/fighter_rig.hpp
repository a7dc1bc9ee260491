#pragma once

#include "core/prelude.hpp"
#include "engine/animation/animator.hpp"

namespace game {

/// Adds the unseen rig that plays the walk cycle, and the muscles with which the legs copy it.
engine::Animator& AddFighterRig(SceneObject& root);

}  // namespace game
