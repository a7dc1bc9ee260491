/*
 * Turns a finger's position into the knob's offset and the stick's axis, both set together in
 * MoveKnob, with a release moving the knob to zero.
 */
#include "ui/joystick/joystick.hpp"

namespace game {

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
    Vec2 point = engine::RectTransform::Of(*this).ScreenToLocal(pointer.position);
    if (m_axisToUse == AxisToUse::OnlyHorizontal) point.y = 0;
    if (m_axisToUse == AxisToUse::OnlyVertical) point.x = 0;
    // Limits the length after the unused axis is dropped. With a range of 100, (300, 400) gives
    // (60, 80), but (100, 0) if only horizontal counts; limiting first would leave 60.
    return engine::MoveTowards(Vec2(0), point, m_moveRange);
}

void Joystick::MoveKnob(const Vec2& localPoint) {
    m_localPoint = localPoint;
    UpdateAxis();
    m_button->SetAnchoredPosition(localPoint);
}

}  // namespace game
