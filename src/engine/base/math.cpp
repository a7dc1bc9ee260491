/*
 * Converts between Euler angles in degrees and quaternions, and works out the bounds and inverse
 * of an Affine.
 */
#include "engine/base/math.hpp"

namespace engine {

Quat FromEuler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * FromAngle(angles.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN, hence the clamp.
    Vec3 radians(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)), 0, 0);
    if (std::abs(axes[2].y) < 0.99999f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Turns -90 into 270, but a rounding error such as -0.00001 into 0 instead of nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    const Vec3 angles = glm::degrees(radians);
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    // Divides by the determinant, so callers need IsInvertible first. The origin follows
    // separately because it is mapped through the finished inverse axes.
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
