#pragma once

#include <cstdint>

#include "engine/base/math.hpp"

// Interfaces for components. An object that has one of them is hit within its RectTransform, and so is anything below
// it that blocks the pointer.
namespace engine {

/// A finger, or the mouse, in pixels on the screen.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position;
    Vec2 pressPosition;
};

/// Hears one finger at a time. Every down is followed by an up, wherever the finger is by then.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the finger is lifted over it and has not dragged something else meanwhile.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~PointerHandler() = default;
};

/// Follows a finger that went down on it or below it. If a PointerHandler on another object took the press, the drag
/// begins only after a short way, and ends that press without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
