/*
 * Turns pointer events and changes of the interactable flag into looks. A press shows its own look
 * for a while, and release or exit brings back the one that m_state calls for. A click runs the
 * button's listeners first and then asks the nearest group, which sets m_state, to select it.
 */
#include "ui/tabs/element_button.hpp"

#include "ui/tabs/group_button.hpp"

namespace game {

void ElementButton::UpdateState() {
    switch (m_state) {
        case ELState::Selected:
            return TransitionToSelected();
        case ELState::UnSelected:
            return TransitionToNormal();
        case ELState::Select:
            return Log::Info("WTF");
    }
}

void ElementButton::OnInteractableChanged() {
    Interactable() ? UpdateState() : TransitionToDisabled();
}

void ElementButton::OnPointerDown(const engine::Pointer& pointer) {
    Button::OnPointerDown(pointer);
    if (IsInteractable()) TransitionToPressed();
}

void ElementButton::OnPointerUp(const engine::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    if (Interactable()) UpdateState();
}

void ElementButton::OnPointerExit(const engine::Pointer& pointer) {
    Button::OnPointerExit(pointer);
    if (Interactable()) UpdateState();
}

void ElementButton::OnPointerClick(const engine::Pointer& pointer) {
    if (!IsInteractable()) return;
    Button::OnPointerClick(pointer);
    if (!Interactable()) return;  // A click listener may have cleared the flag.

    // A button that the group does not admit, such as a grandchild under m_onlyFirstLayer, runs
    // its click listeners but is not selected.
    const Ref<GroupButton> group = GetObject().GetInParent<GroupButton>();
    if (group && group->Admits(*this)) group->Select(*this);
}

void ElementButton::OnEnable() {
    Button::OnEnable();
    OnInteractableChanged();
}

void ElementButton::OnLookChanged(Look look) {
    if (Interactable() != m_interactableOld) OnInteractableChanged();
    m_interactableOld = look != Look::Disabled;
}

}  // namespace game
