#pragma once

#include <vector>

#include "core/prelude.hpp"

// Components that make one object follow another without being its child. Angles are degrees, in the world.
namespace game {

/// Puts the target at a point of this object, when an updater asks.
class CopyPositionToAnother final : public Component {
public:
    Ref<SceneObject> copyTo;
    Vec2 localOffset;

    void DoUpdate() const;
};

/// Gives the target this object's turn about z, when an updater asks.
class CopyRotationToAnother : public Component {
public:
    Ref<SceneObject> copyTo;
    float offsetZ = 0;

    virtual void DoUpdate();

protected:
    Vec3 eulerAngles;
};

class CopyRotationTo2Another final : public CopyRotationToAnother {
public:
    Ref<SceneObject> copyTo2;

    void DoUpdate() override;
};

/// Takes the source's rotation, once a frame.
class CopyRotationFromAnother final : public Component {
public:
    Ref<SceneObject> copyFrom;
    float offsetZ = 0;

private:
    void OnFrame() override;
};

/// Drives the copiers: all positions, then all rotations.
class CopyPositionAndRotationToAnotherUpdater final : public Component {
public:
    enum class UpdateType { PerFrame, PerPhysicsStep, AfterFrame };

    UpdateType updateType = UpdateType::PerFrame;
    std::vector<Ref<CopyPositionToAnother>> listCopyPositionToAnother;
    std::vector<Ref<CopyRotationToAnother>> listCopyRotationToAnother;

private:
    void OnFrame() override { UpdateIf(UpdateType::PerFrame); }
    void OnPhysicsStep() override { UpdateIf(UpdateType::PerPhysicsStep); }
    void OnAfterFrame() override { UpdateIf(UpdateType::AfterFrame); }

    void UpdateIf(UpdateType now) const;
};

}  // namespace game
