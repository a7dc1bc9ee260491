#pragma once

#include <limits>

#include "engine/base/math.hpp"

namespace engine {

/// One step of a critically damped spring, solved exactly. `velocity` is its memory from step to step.
template <class Vector>
Vector SmoothDamp(Vector position, Vector goal, Vector& velocity, float smoothTime, float seconds,
                  float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(smoothTime, 1e-4f);
    goal = MoveTowards(position, goal, maxSpeed * smoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * seconds);
    const Vector gap = position - goal;
    const Vector growth = (velocity + frequency * gap) * seconds;
    velocity = (velocity - frequency * growth) * decay;
    return goal + (gap + growth) * decay;
}

}  // namespace engine
