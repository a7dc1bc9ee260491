/*
 * After each frame, boxes the weighted positions of the living targets, picks a view size for that
 * box, then a center, and writes both to the transform and the Camera. Smoothing comes first and
 * hard limits after it, so the limits hold however fast things move. The last enabled CameraBounds
 * has the final say on both size and center.
 */
#include "engine/draw/camera_rig.hpp"

#include <limits>

#include "engine/base/storage.hpp"
#include "engine/draw/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

struct AllBounds {
    std::vector<CameraBounds*> enabled;
};

const Rect* CurrentBounds() {
    const auto& enabled = State<AllBounds>().enabled;
    return enabled.empty() ? nullptr : &enabled.back()->area;
}

// Exponential smoothing, independent of the frame rate: once `seconds` equals `time`, 63% of the
// way is done. Infinite seconds give a fraction of 1, and so exactly `to`.
template <class T>
T Approach(const T& from, const T& to, float time, float seconds) {
    return time > 0 ? Lerp(from, to, 1 - std::exp(-seconds / time)) : to;
}

/// Along an axis on which the two limits cross, the middle between them.
Vec2 Between(Vec2 value, Vec2 least, Vec2 most) {
    // With least 6 and most 2, the middle 4 becomes both limits, so clamp never gets them
    // reversed.
    const Vec2 middle = (least + most) / 2.0f;
    return glm::clamp(value, glm::min(least, middle), glm::max(most, middle));
}

}  // namespace

void CameraBounds::OnEnable() {
    State<AllBounds>().enabled.push_back(this);
}

void CameraBounds::OnDisable() {
    std::erase(State<AllBounds>().enabled, this);
}

void CameraRig::AddCameraTarget(SceneObject& target, float influenceH, float influenceV, float duration, Vec2 offset) {
    m_targets.push_back({target, {influenceH, influenceV}, duration, offset, Time::Now()});
}

void CameraRig::OnAfterFrame() {
    std::erase_if(m_targets, [](const Target& target) { return !target.object; });
    if (m_targets.empty()) return;
    const Rect box = TargetBox();
    // Keeps the last view, and leaves m_hasFramed alone so that the first usable box is still
    // taken at once.
    if (!IsFinite(box.Size())) return;

    // The first view is taken at once.
    const float seconds = m_hasFramed ? Time::Delta() : std::numeric_limits<float>::infinity();
    m_hasFramed = true;
    // Must come before Follow, which uses the new m_size.
    Zoom(box, seconds);
    Follow(box, seconds);
    GetTransform().SetPosition(m_center);
    GetObject().Get<Camera>()->halfHeight = m_size.y / 2;
}

Rect CameraRig::TargetBox() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so the first point included sets both corners.
    Rect box{Vec2(kFar), Vec2(-kFar)};
    for (const Target& target : m_targets) {
        const float age = static_cast<float>(Time::Now() - target.added);
        // With influence 0.5, duration 2 and age 1, the pull is 0.25: the point boxed lies a
        // quarter of the way from the view's center to the target.
        const Vec2 pull = target.influence * (target.duration > 0 ? Clamp01(age / target.duration) : 1);
        box = box.Including(glm::mix(m_center, target.object->transform.Position2D() + target.offset, pull));
    }
    return box;
}

Rect CameraRig::Window() const {
    return Screen::GetOrientation() == Orientation::Portrait ? portraitWindow : landscapeWindow;
}

void CameraRig::Zoom(const Rect& box, float seconds) {
    const Vec2 screen = Screen::Size();
    // On a 1080 by 1920 screen with halfShortSide 14, this is 28 by about 49.8 world units.
    const Vec2 unzoomed = screen / std::min(screen.x, screen.y) * 2.0f * halfShortSide;
    const auto amountFor = [&](Vec2 size) { return std::max({size.x / unzoomed.x, size.y / unzoomed.y, 1.0f}); };

    float amount = 1;
    if (const auto fit = GetObject().Get<CameraZoomToFit>()) {
        const float present = m_size.y / unzoomed.y;
        const float wanted = amountFor((box.Size() + 2.0f * fit->margin) / Window().Size());
        amount = Approach(present, wanted, wanted > present ? fit->zoomOutTime : fit->zoomInTime, seconds);
        // The least margin overrides the smoothing, and the maximum zoom overrides the margin.
        amount = std::min(std::max(amount, amountFor(box.Size() + 2 * leastMargin)), fit->maxZoomOutAmount);
    }
    if (const Rect* bounds = CurrentBounds()) {
        const Vec2 room = bounds->Size() / unzoomed;
        // May take the amount below 1, since the view must fit inside the bounds.
        amount = std::min({amount, room.x, room.y});
    }
    m_size = unzoomed * amount;
}

void CameraRig::Follow(const Rect& box, float seconds) {
    const Vec2 half = m_size / 2.0f;
    // Shifts the view so the box sits in the middle of the window: for a window over the lower
    // half, whose center is 0.25, the camera moves up by a quarter of its height.
    m_center = Approach(m_center, box.Center() - (Window().Center() - 0.5f) * m_size, followTime, seconds);
    // Keeps the box's edges at least leastMargin inside the view; if it is too big for that, it is
    // centered.
    m_center = Between(m_center, box.max + leastMargin - half, box.min - leastMargin + half);
    if (const Rect* bounds = CurrentBounds()) m_center = Between(m_center, bounds->min + half, bounds->max - half);
}

}  // namespace engine
