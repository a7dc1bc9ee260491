#pragma once

#include "engine/ui/selectable.hpp"

namespace engine {

/// A switch that each click turns over.
class Toggle final : public Selectable {
public:
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    Event<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    /// Raises onValueChanged if that is a change.
    void SetOn(bool on);

    void OnPointerClick(const Pointer&) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    bool m_on = false;
};

}  // namespace engine
