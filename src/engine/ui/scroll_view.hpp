#pragma once

#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

/// Moves its content by drag and wheel, in real time. A fling glides on, and what is pulled past an end springs back.
/// Put a Clip beside it.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;  ///< A child, placed at the top edge, or at the left one if it is horizontal.
    bool horizontal = false;
    float wheelStep = 160;  ///< Units a notch.

    /// How far the content is moved from its start.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);
    /// Brings an object of the content as near to the middle as the ends allow.
    void CenterOn(SceneObject& object);

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;

private:
    void OnFrame() override;
    void OnDisable() override { m_velocity = 0; }

    /// A point of the screen, measured in the direction in which the offset grows.
    float Along(Vec2 point) const;
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void SetOffset(float offset);

    float m_velocity = 0;
    float m_grip = 0;  ///< The offset less the finger's place, as the drag began.
    float m_lastOffset = 0;
    bool m_dragging = false;
};

}  // namespace engine
