#pragma once

#include "core/prelude.hpp"

namespace game {

/// An upper arm this many degrees or more from the aim swings over alone, while forearm and weapon wait for it.
inline constexpr float kArmOnAimAngle = 60;

/// In 0..180, and 0 if either vector is too short to have a direction.
inline float AngleBetween(Vec2 a, Vec2 b) {
    if (glm::dot(a, a) * glm::dot(b, b) < 1e-20f) return 0;
    return std::abs(engine::SignedAngle(a, b));
}

inline bool IsArmOnAim(const SceneObject& upperArm, Vec2 aim) {
    return AngleBetween(upperArm.transform.Right(), aim) < kArmOnAimAngle;
}

}  // namespace game
