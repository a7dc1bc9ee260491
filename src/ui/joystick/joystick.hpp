#pragma once

#include "core/prelude.hpp"
#include "engine/draw/camera.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

/// The on-screen stick. Its knob jumps to the finger, as far as its range allows, and back when the finger is lifted.
class Joystick : public Component, public engine::PointerHandler, public engine::DragHandler {
public:
    enum class AxisToUse { OnlyHorizontal, OnlyVertical, Both };
    /// How a point of the screen is found on the stick: directly, or through the camera of a world canvas.
    enum class CanvasRenderMode { Overlay, Camera };

    Ref<engine::RectTransform> m_button;  ///< The knob.
    float m_moveRange = 100;              ///< From its own pivot.
    AxisToUse m_axisToUse = AxisToUse::Both;
    /// Found one frame after the first run, from the nearest canvas above it.
    CanvasRenderMode m_canvasRenderMode = CanvasRenderMode::Overlay;
    Ref<engine::Camera> m_camera;  ///< The world canvas's own, if it has one. Otherwise the main camera serves.
    Event<> onPointerDown;         ///< After the axis is set.
    Event<> onPointerUp;           ///< After the axis is zeroed.

    /// At most 1 long.
    Vec2 GetAxis() const { return m_axis; }
    float GetHorizontal() const { return m_axis.x; }
    float GetVertical() const { return m_axis.y; }
    void UpdateAxis() { m_axis = m_localPoint / m_moveRange; }

    bool IsHeld() const { return m_pointerDowned; }
    /// Where on the screen a finger gives that axis.
    Vec2 ScreenPointOf(Vec2 axis) const;

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;

private:
    void OnStart() override;
    Routine FindCanvas();
    Vec2 CalculateLocalPoint(const engine::Pointer& pointer) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// None in the overlay mode, where the screen's pixels are the canvas's units.
    Ref<engine::Camera> ViewingCamera() const;
    void MoveKnob(Vec2 localPoint);

    Ref<engine::RectTransform> m_rect;
    Vec2 m_localPoint;
    bool m_pointerDowned = false;
    Vec2 m_axis;
};

}  // namespace game
