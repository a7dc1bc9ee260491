/*
 * A click flips the flag only while the control answers, and listeners hear of actual changes once
 * the two objects have switched.
 */
#include "engine/ui/toggle.hpp"

namespace engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(m_on, on) == on) return;
    ShowValue();
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsInteractable()) SetOn(!m_on);
}

void Toggle::ShowValue() {
    if (shownWhenOn) shownWhenOn->SetActive(m_on);
    if (shownWhenOff) shownWhenOff->SetActive(!m_on);
}

}  // namespace engine
