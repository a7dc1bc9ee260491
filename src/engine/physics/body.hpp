#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

/// A force acts through the next physics step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// A body's tunables. They may be changed at any time.
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    std::optional<float> inertia;      ///< From the colliders if not given.
    std::optional<Vec2> centerOfMass;  ///< The same.
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// Continuous collision, for projectiles. It ignores joints, so it tears jointed bodies apart.
    bool bullet = false;

    bool operator==(const BodySettings&) const = default;
};

/// Moves its object by physics, with the colliders on it and below it. The transform trails the body by up to a step,
/// for smooth drawing; writing the transform teleports the body. A kinematic body at rest follows its parent.
class Body final : public Component, public BodySettings {
public:
    Vec2 Position();
    void SetPosition(Vec2 position);
    /// Counts on past a full turn.
    float Rotation();
    void SetRotation(float angle);

    Vec2 Velocity();
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity();
    void SetAngularVelocity(float velocity);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Heads there during the next step, at most 16 units, and then goes on at its earlier velocity.
    void MovePosition(Vec2 position) { m_moveTo = position; }
    /// Turns there during the next step, as far as joints and contacts allow. The last request wins.
    void MoveRotation(float angle) { m_turnTo = angle; }

    /// The enabled ones.
    std::vector<Ref<Collider>> Colliders();

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class World;

    struct Pose {
        Vec2 position;
        float angle = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The Box2D body, brought up to date with the tunables, the colliders and the transform.
    b2Body& Native();
    void Sync();
    void ApplySettings();
    void ApplyMass();
    void ReadTransform();
    void Teleport(const Pose& pose);

    void BeforeStep(float step);
    void AfterStep();
    /// Writes the transform, `progress` of the way from the pose before the last step to the present one.
    void Show(float progress);
    void WriteTransform(const Pose& pose);
    Pose CurrentPose() const;

    b2Body* m_native = nullptr;
    std::optional<BodySettings> m_applied;
    bool m_massStale = true;

    Pose m_previous;
    Vec3 m_shownPosition;
    Quat m_shownRotation{1, 0, 0, 0};
    Quat m_facing{1, 0, 0, 0};  ///< The transform's rotation at angle 0: it keeps a mirrored object mirrored.
    bool m_moving = false;

    std::optional<Vec2> m_moveTo;
    std::optional<float> m_turnTo;
    std::optional<Vec2> m_velocityBeforeMove;
    bool m_turnedKinematically = false;
};

}  // namespace engine
