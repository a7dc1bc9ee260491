#include "ui/joystick/joystick.hpp"

#include "engine/ui/canvas.hpp"

namespace game {

void Joystick::OnStart() {
    m_rect = engine::RectTransform::Of(*this);
    StartRoutine(FindCanvas());
}

Routine Joystick::FindCanvas() {
    // By then the stick has been put in its place.
    co_await engine::EndOfFrame();
    const Ref<engine::Canvas> canvas = GetObject().GetInParent<engine::Canvas>();
    // A screen canvas is drawn in pixels, whatever camera it is given.
    const bool throughCamera = canvas && canvas->GetSpace() == engine::Renderer::Space::World;
    m_canvasRenderMode = throughCamera ? CanvasRenderMode::Camera : CanvasRenderMode::Overlay;
    m_camera = throughCamera ? canvas->camera : nullptr;
}

void Joystick::OnPointerDown(const engine::Pointer& pointer) {
    m_pointerDowned = true;
    MoveKnob(CalculateLocalPoint(pointer));
    onPointerDown.Invoke();
}

void Joystick::OnPointerUp(const engine::Pointer&) {
    m_pointerDowned = false;
    MoveKnob({});
    onPointerUp.Invoke();
}

void Joystick::OnDrag(const engine::Pointer& pointer) {
    if (m_pointerDowned) MoveKnob(CalculateLocalPoint(pointer));
}

Vec2 Joystick::CalculateLocalPoint(const engine::Pointer& pointer) const {
    Vec2 point = ScreenToLocal(pointer.position);
    if (m_axisToUse == AxisToUse::OnlyHorizontal) point.y = 0;
    if (m_axisToUse == AxisToUse::OnlyVertical) point.x = 0;
    return engine::MoveTowards(Vec2(0), point, m_moveRange);
}

Vec2 Joystick::ScreenToLocal(Vec2 screenPoint) const {
    const engine::RectTransform& rect = m_rect ? *m_rect : engine::RectTransform::Of(*this);
    const Ref<engine::Camera> camera = ViewingCamera();
    if (!camera) return rect.ScreenToLocal(screenPoint);
    return rect.GetTransform().InverseTransformPoint(Vec3(camera->WorldToScreen().Inverse().Point(screenPoint), 0));
}

Vec2 Joystick::ScreenPointOf(Vec2 axis) const {
    const Vec2 point = GetTransform().ToWorld().Point(axis * m_moveRange);
    const Ref<engine::Camera> camera = ViewingCamera();
    return camera ? camera->WorldToScreen().Point(point) : point;
}

Ref<engine::Camera> Joystick::ViewingCamera() const {
    if (m_canvasRenderMode == CanvasRenderMode::Overlay) return nullptr;
    return m_camera ? m_camera : engine::Camera::Main();
}

void Joystick::MoveKnob(Vec2 localPoint) {
    m_localPoint = localPoint;
    UpdateAxis();
    m_button->SetAnchoredPosition(localPoint);
}

}  // namespace game
