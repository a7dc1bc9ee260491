#pragma once

#include <vector>

#include "ragdoll/body/ragdoll_part.hpp"

namespace game {

/// Pulls the part on its own object toward an angle, once a physics step.
class MuscleDriver : public Component {
public:
    float force;  ///< The muscle's rate.

protected:
    explicit MuscleDriver(float defaultForce) : force(defaultForce) {}

private:
    void OnStart() final { m_ragdollPart = GetObject().Get<RagdollPart>(); }
    void OnPhysicsStep() final { m_ragdollPart->ApplyMuscle(force, TargetAngle()); }

    virtual float TargetAngle() const = 0;

    Ref<RagdollPart> m_ragdollPart;
};

/// Copies an animated joint's bend, so that the limb stays right while the body tumbles.
class CopyAnimationToRagdollPart final : public MuscleDriver {
public:
    CopyAnimationToRagdollPart() : MuscleDriver(150) {}

    Ref<SceneObject> target;
    Ref<SceneObject> parentOfThisPart;

private:
    float TargetAngle() const override {
        return engine::AngleOf(target->transform.LocalRotation() * Vec3(1, 0, 0)) + parentOfThisPart->transform.Angle();
    }
};

/// Copies an object's angle in the world.
class CopyMotionToRadgollPart final : public MuscleDriver {
public:
    CopyMotionToRadgollPart() : MuscleDriver(150) {}

    Ref<SceneObject> target;

private:
    float TargetAngle() const override { return target->transform.Angle(); }
};

/// Holds a fixed angle.
class KeepRagdollPartToRotation final : public MuscleDriver {
public:
    KeepRagdollPartToRotation() : MuscleDriver(6) {}

    float targetAngel = 0;

private:
    float TargetAngle() const override { return targetAngel; }
};

/// Holds several parts upright.
class RagdollBalance final : public Component {
public:
    float targetAngel = 0;
    float force = 15;
    std::vector<Ref<RagdollPart>> listRagdollPart;

private:
    void OnPhysicsStep() override {
        for (const auto& part : listRagdollPart) part->ApplyMuscle(force, targetAngel);
    }
};

}  // namespace game
