/*
 * Keeps a camera on the mean position of its targets and far enough back to show them. Each
 * physics step drops targets that are gone, then Zoom sets the depth and Move the sideways
 * position. Both ease towards their goal using values kept between steps.
 */
#include "battle/cameras/multiple_target_camera_follower.hpp"

#include <algorithm>

#include "engine/base/smooth_damp.hpp"
#include "engine/platform/screen.hpp"

namespace game {
namespace {

constexpr float kZoomRate = 2;  ///< Per second.

}  // namespace

void MultipleTargetCameraFollower::RemoveTarget(RagdollPartManager& target) {
    const auto found = std::find(listTarget.begin(), listTarget.end(), Ref<RagdollPartManager>(target));
    if (found != listTarget.end()) listTarget.erase(found);
}

void MultipleTargetCameraFollower::OnPhysicsStep() {
    std::erase_if(listTarget, [](const auto& target) { return !target; });
    // The box needs a first target, and the centre divides by their number.
    if (listTarget.empty()) return;
    Zoom();
    Move();
}

void MultipleTargetCameraFollower::Zoom() {
    const Vec2 box = GetBoundSizeOfListTarget();
    const Vec2 screen = engine::Screen::Size();
    // A wide box is turned into the height it needs: 16 units at 16:9 give 9. With padding 1 and a
    // 60 degree view, the distance is 5.5 / tan 30, about 9.5.
    const float extent = box.x > box.y ? box.x / (screen.x / screen.y) : box.y;
    const float distance = (padding + extent / 2) / std::tan(glm::radians(camera->fieldOfView / 2));
    smoothDistanceZoom =
        engine::Lerp(smoothDistanceZoom, std::max(distance, minDistanceZoom), kZoomRate * Time::Delta());
    GetTransform().SetPosition(Vec3(GetTransform().Position2D(), -smoothDistanceZoom));
}

void MultipleTargetCameraFollower::Move() {
    const Vec3 position = GetTransform().Position();
    const Vec3 goal(GetCenterPoint(), position.z);
    GetTransform().SetPosition(engine::SmoothDamp(position, goal, velocityFollow, followSmoothTime, Time::Delta()));
}

Vec2 MultipleTargetCameraFollower::GetBoundSizeOfListTarget() const {
    // Starts as a point on the first target, since starting at the origin would stretch the box to
    // it. One target gives size 0.
    auto box = engine::Rect::Around(listTarget.front()->BodyPoint(), {});
    for (const auto& target : listTarget) box = box.Including(target->BodyPoint());
    return box.Size();
}

Vec2 MultipleTargetCameraFollower::GetCenterPoint() const {
    // The mean, not the box's middle: x of 0, 0 and 9 gives 3, not 4.5.
    Vec2 sum(0);
    for (const auto& target : listTarget) sum += target->BodyPoint();
    return sum / static_cast<float>(listTarget.size());
}

}  // namespace game
