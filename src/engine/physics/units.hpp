#pragma once

#include <box2d/b2_math.h>

#include <stdexcept>

#include "engine/base/math.hpp"

// The one place where game units meet Box2D's metres.
namespace engine {

/// Box2D moves a body at most 2 m a step. At this scale that allows 800 units a second.
inline constexpr float kUnitsPerMetre = 8;
/// For inertia, torque and angular impulses.
inline constexpr float kUnitsPerMetreSquared = kUnitsPerMetre * kUnitsPerMetre;

/// Box2D aborts on a number that is not finite, so it is refused here.
inline float Finite(float value) {
    if (!std::isfinite(value)) throw std::domain_error("Physics was given a number that is not finite");
    return value;
}

inline float ToMetres(float units) {
    return Finite(units) / kUnitsPerMetre;
}

inline b2Vec2 ToMetres(Vec2 units) {
    return {ToMetres(units.x), ToMetres(units.y)};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

inline float ToRadians(float degrees) {
    return glm::radians(Finite(degrees));
}

}  // namespace engine
