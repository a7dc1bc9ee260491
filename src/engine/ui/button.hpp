#pragma once

#include "engine/ui/selectable.hpp"

namespace engine {

/// Raises onClick when a finger is pressed and lifted on it.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const Pointer&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace engine
