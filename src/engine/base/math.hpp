#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are degrees, counter-clockwise, and y points up.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `fraction` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * Clamp01(fraction);
}

/// Where `value` lies between the two, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The shortest turn from one angle to the other, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = to - from;
    return delta - 360 * std::ceil(delta / 360 - 0.5f);
}

inline float LerpAngle(float from, float to, float fraction) {
    return from + DeltaAngle(from, to) * Clamp01(fraction);
}

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

inline float SignedAngle(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to), Cross(from, to)});
}

inline Vec2 DirectionOf(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

inline Vec2 Rotated(Vec2 vector, float angle) {
    const Vec2 right = DirectionOf(angle);
    return right * vector.x + Perpendicular(right) * vector.y;
}

inline bool IsFinite(Vec2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 angles);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

inline Quat FromAngle(float angle) {
    const Vec2 half = DirectionOf(angle / 2);
    return {half.x, 0, 0, half.y};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Rect&) const = default;
};

/// A flat mapping, given by where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine At(Vec2 position, float angle = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = DirectionOf(angle);
        return {right * scale.x, Perpendicular(right) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    float LargestScale() const { return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))); }

    bool IsInvertible() const { return std::abs(Cross(x, y)) > 1e-12f; }
    Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace engine
