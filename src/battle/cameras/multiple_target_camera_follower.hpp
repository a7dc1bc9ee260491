#pragma once

#include <vector>

#include "engine/draw/camera.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// Frames a group of fighters by moving a perspective camera's object, and backing it away along z.
class MultipleTargetCameraFollower final : public Component {
public:
    Ref<engine::Camera> camera;
    std::vector<Ref<RagdollPartManager>> listTarget;
    float minDistanceZoom = 30;
    float followSmoothTime = 0.5f;  ///< Seconds.
    float zoomSmoothTime = 0.5f;    ///< Has no effect: the zoom has a fixed rate.
    float padding = 15;
    Vec3 velocityFollow;
    float velocityZoom = 0;  ///< Has no effect.
    float smoothDistanceZoom = 0;

    void AddTarget(RagdollPartManager& target) { listTarget.emplace_back(target); }
    void RemoveTarget(RagdollPartManager& target);
    void ClearListTarget() { listTarget.clear(); }

private:
    void OnStart() override { smoothDistanceZoom = minDistanceZoom; }
    void OnPhysicsStep() override;

    void Zoom();
    void Move();
    Vec2 GetBoundSizeOfListTarget() const;
    Vec2 GetCenterPoint() const;
};

}  // namespace game
