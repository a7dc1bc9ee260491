#pragma once

#include <map>

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

/// Hands the frame's pointer and wheel events to the handlers under them. Use State<PointerRouter>().
class PointerRouter {
public:
    void Dispatch();

private:
    struct Finger {
        Pointer pointer;
        Ref<Component> hovered;
        Ref<Component> pressed;
        Ref<Component> dragged;
        bool dragging = false;
    };

    void Route(const PointerEvent& event);
    void Press(Finger& finger, const SceneObject* hit);
    bool IsHeld(const Ref<Component>& handler) const;
    static void Hover(Finger& finger, const SceneObject* hit);
    static void Drag(Finger& finger);
    static void Release(Finger& finger, bool mayClick);

    std::map<std::int64_t, Finger> m_fingers;
};

}  // namespace engine
