#pragma once

#include "core/prelude.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

/// The on-screen stick. Its knob jumps to the finger, as far as its range allows, and back when the finger is lifted.
class Joystick : public Component, public engine::PointerHandler, public engine::DragHandler {
public:
    enum class AxisToUse { OnlyHorizontal, OnlyVertical, Both };

    Ref<engine::RectTransform> m_button;  ///< The knob.
    float m_moveRange = 100;              ///< From its own pivot.
    AxisToUse m_axisToUse = AxisToUse::Both;
    Event<> onPointerDown;  ///< After the axis is set.
    Event<> onPointerUp;    ///< After the axis is zeroed.

    /// At most 1 long.
    Vec2 GetAxis() const { return m_axis; }
    float GetHorizontal() const { return m_axis.x; }
    float GetVertical() const { return m_axis.y; }
    void UpdateAxis() { m_axis = m_localPoint / m_moveRange; }

    bool IsHeld() const { return m_pointerDowned; }
    /// Where on the screen a finger gives that axis.
    Vec2 ScreenPointOf(Vec2 axis) const { return GetTransform().ToWorld().Point(axis * m_moveRange); }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;

private:
    Vec2 CalculateLocalPoint(const engine::Pointer& pointer) const;
    void MoveKnob(const Vec2& localPoint);

    Vec2 m_localPoint;
    bool m_pointerDowned = false;
    Vec2 m_axis;
};

}  // namespace game
