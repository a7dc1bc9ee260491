#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"
#include "engine/animation/animator.hpp"

namespace game::AnimatorExtension {

/// True if it is in that state, at least that far through it, and not fading into another.
bool IsAnimationFinished(engine::Animator& animator, std::string_view stateName, float finishAtNormalizedTime = 1);

/// At the end of frame after the state has finished, calls back with the game time still missing to `durationNeed`.
RoutineHandle OnFinishAnimation(engine::Animator& animator, Component& runner, std::string stateName,
                                float durationNeed, Callback<float> onStateFinish, float finishAtNormalizedTime = 1);

}  // namespace game::AnimatorExtension
