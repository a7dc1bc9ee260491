#pragma once

#include "engine/base/math.hpp"

namespace engine {

class SceneObject;

/// An object's place, turn and size. It is 3D and drawn flat, so half a turn about x or y mirrors.
/// What is not called local is in world space. A Vec2 given as a position leaves z as it is.
class Transform {
public:
    explicit Transform(SceneObject& object) : m_object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 position);
    template <class = void>  // A template, so that {x, y} and {x, y, z} both find one best overload.
    void SetLocalPosition(Vec2 position) {
        SetLocalPosition(Vec3(position, m_localPosition.z));
    }

    Quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalAngle(float angle) { SetLocalRotation(FromAngle(angle)); }

    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Vec2 Position2D() const { return World().position; }
    void SetPosition(Vec3 position);
    template <class = void>
    void SetPosition(Vec2 position) {
        SetPosition(Vec3(position, Position().z));
    }

    Quat Rotation() const { return World().rotation; }
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    /// Where the right axis points on the screen, in -180..180.
    float Angle() const { return AngleOf(Right()); }
    void SetAngle(float angle) { SetRotation(FromAngle(angle)); }
    /// Turns by Euler angles in the object's own frame.
    void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(m_localRotation * FromEuler(angles))); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// Takes the shortest turn from facing right; straight left is the mirror image, not upside down.
    void SetRight(Vec3 direction);
    template <class = void>
    void SetRight(Vec2 direction) {
        SetRight(Vec3(direction, 0));
    }

    /// The product of its own and its parents' scales.
    Vec3 Scale() const { return World().scale; }

    Vec3 TransformPoint(Vec3 local) const { return World().position + World().axes * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// From local space to the world, as it is seen.
    Affine ToWorld() const {
        const Pose& world = World();
        return {world.axes[0], world.axes[1], world.position};
    }

private:
    friend class SceneObject;

    struct Pose {
        glm::mat3 axes{1};
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    const Pose& World() const {
        if (m_stale) Recompute();
        return m_world;
    }
    const Transform* Parent() const;
    void Recompute() const;
    void Invalidate();

    SceneObject& m_object;
    Vec3 m_localPosition;
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    mutable Pose m_world;
    mutable bool m_stale = true;  ///< If so, all descendants are stale too.
};

}  // namespace engine
