/*
 * Stores the local placement and caches the world pose derived from it. The setters in world space
 * convert to local values through the parent, and each setter marks the object and all below it
 * stale, so that Recompute works the pose out again.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    m_localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    m_localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetRight(Vec3 direction) {
    const Vec3 right = Normalized(direction);
    const Vec3 axis = glm::cross(Vec3(1, 0, 0), right);
    const float sine = glm::length(axis);
    if (sine > 1e-6f) {
        // For the direction (0, 1, 0) the sine is 1 and right.x is 0, which gives a quarter turn
        // about z.
        SetRotation(glm::angleAxis(std::atan2(sine, right.x), axis / sine));
    } else {
        // Along the x axis the cross product vanishes and gives no axis to turn about: the
        // opposite direction takes a half turn about y, the same direction no turn.
        SetRotation(right.x < 0 ? Quat(0, 0, 1, 0) : Quat(1, 0, 0, 0));
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose& pose = World();
    if (std::abs(glm::determinant(pose.axes)) < 1e-20f) return {};  // Scaled to nothing: every point is the origin.
    return glm::inverse(pose.axes) * (world - pose.position);
}

const Transform* Transform::Parent() const {
    return m_object.m_parent ? &m_object.m_parent->transform : nullptr;
}

void Transform::Recompute() const {
    glm::mat3 axes = glm::mat3_cast(m_localRotation);
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= m_localScale[axis];
    if (const Transform* parent = Parent()) {
        const Pose& above = parent->World();
        m_world = {above.axes * axes, above.position + above.axes * m_localPosition, above.rotation * m_localRotation,
                   above.scale * m_localScale};
    } else {
        m_world = {axes, m_localPosition, m_localRotation, m_localScale};
    }
    m_stale = false;
}

void Transform::Invalidate() {
    // A stale object has only stale ones below it, because Recompute brings the parent's pose up
    // to date first; so the walk can stop here.
    if (m_stale) return;
    m_stale = true;
    for (const auto& child : m_object.m_children) child->transform.Invalidate();
}

}  // namespace engine
