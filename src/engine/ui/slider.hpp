#pragma once

#include "engine/ui/selectable.hpp"

namespace engine {

/// A value that is set by pressing or dragging along it, from left to right.
class Slider final : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<RectTransform> handle;  ///< Travels the width of its parent.
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamps it, and raises onValueChanged if that is a change.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float m_value = 0;
};

}  // namespace engine
