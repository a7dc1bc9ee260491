/*
 * Keeps the enabled cameras in a list whose last entry is the main one, and derives the visible
 * world area and the world-to-screen mapping from a camera's position.
 */
#include "engine/draw/camera.hpp"

#include <vector>

#include "engine/base/storage.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
namespace {

struct Cameras {
    std::vector<Camera*> enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& enabled = State<Cameras>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

Rect Camera::VisibleArea() const {
    const Vec3 position = GetTransform().Position();
    // At z = -10 with a field of view of 60, half is 10 * tan(30°), about 5.77.
    const float half = perspective ? -position.z * std::tan(glm::radians(fieldOfView / 2)) : halfHeight;
    const Vec2 screen = Screen::Size();
    // The floor keeps the height above zero, as WorldToScreen divides by it.
    return Rect::Around(position, screen / screen.y * 2.0f * std::max(half, 0.01f));
}

Affine Camera::WorldToScreen() const {
    const Rect visible = VisibleArea();
    const float scale = Screen::Size().y / visible.Size().y;
    return Affine::At(-visible.min * scale, 0, Vec2(scale));
}

void Camera::OnEnable() {
    State<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(State<Cameras>().enabled, this);
}

}  // namespace engine
