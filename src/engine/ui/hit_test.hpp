#pragma once

#include "engine/scene/scene_object.hpp"

namespace engine {

/// The front-most object that takes a press at that point of the screen.
Ref<SceneObject> HitTest(Vec2 point);

/// The nearest enabled component on the object or above it that implements the handler interface.
template <class Handler>
Ref<Component> HandlerOf(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
            Component& component = object->ComponentAt(index);
            if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) return component;
        }
    }
    return {};
}

}  // namespace engine
