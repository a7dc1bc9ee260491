/*
 * Turns a pointer's place along the track into a clamped value and, if that is a change, updates
 * the fill and handle before telling listeners.
 */
#include "engine/ui/slider.hpp"

namespace engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    if (std::exchange(m_value, value) == value) return;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    // A press counts as a drag too, so the value goes to the finger at once.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const RectTransform& track = RectTransform::Of(handle ? *handle->GetObject().Parent() : GetObject());
    const Rect way = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(way.min.x, way.max.x, track.ScreenToLocal(pointer.position).x)));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(minValue, maxValue, m_value);
    if (fill) fill->fillAmount = fraction;
    // The anchor is a fraction of the parent: for 4 between 0 and 10 it sits at 0.4 of the width.
    if (handle) handle->SetAnchor({fraction, 0.5f});
}

}  // namespace engine
