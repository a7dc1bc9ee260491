/*
 * Finds its buttons anew in the hierarchy when it needs them and keeps the selection in their
 * m_state, not in a list of its own. Selecting goes through an announcement that a listener may
 * cancel, then, in single mode, the unselecting of the others, then the new state, its event and
 * its look. The silent forms take the same path without the events, and so cannot be cancelled.
 */
#include "ui/tabs/group_button.hpp"

#include <algorithm>

namespace game {

using ELState = ElementButton::ELState;

void GroupButton::SetSelectMode(SelectMode selectMode) {
    if (selectMode == SelectMode::Single) {
        // The first selected button stays: with the second and fourth selected, the fourth is
        // unselected and its event raised.
        if (const Ref<ElementButton> kept = GetButtonSelected()) UnSelectAll(kept);
    }
    m_selectMode = selectMode;
}

bool GroupButton::Admits(const ElementButton& button) const {
    return !m_onlyFirstLayer || button.GetObject().Parent() == &GetObject();
}

int GroupButton::IndexOfFirstSelected() const {
    const Buttons members = GetAllButton();
    // Inactive members count, so the result fits Select by index but not GetButtonAt: with an
    // inactive first member, the second selected and an active third, it is 1, where
    // GetButtonAt(1) gives the third.
    const auto found = std::ranges::find(members, ELState::Selected, [](auto& button) { return button->m_state; });
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

void GroupButton::OnStart() {
    if (m_hasSelectOnStart && m_selectOnStart) Select(*m_selectOnStart);
}

void GroupButton::SelectOne(ElementButton& button, Events events) {
    const bool raise = events == Events::Raise;
    if (button.m_state == ELState::Selected) {
        if (m_clickAgainToUnSelect) return UnSelectOne(button, events);
        if (raise) m_event.m_onSelectedAgain.Invoke(button);
        return;
    }
    if (raise && !Announce(button)) return;

    if (m_selectMode == SelectMode::Single) {
        // A selection made before the first run takes the place of the start button.
        m_hasSelectOnStart = false;
        UnSelectEach(button, events);
    }
    button.m_state = ELState::Selected;
    if (raise) m_event.m_OnSelected.Invoke(button);
    button.UpdateState();
}

bool GroupButton::Announce(ElementButton& button) {
    button.m_state = ELState::Select;
    button.IsCancelEventSelect = false;
    m_event.m_OnSelect.Invoke(button);
    if (!button.IsCancelEventSelect) return true;

    // A selected button is never announced, so this restores the state it had.
    button.m_state = ELState::UnSelected;
    button.UpdateState();
    return false;
}

void GroupButton::SelectFirst(const Predicate& predicate, Events events) {
    for (const Ref<ElementButton>& button : Members(false)) {
        if (predicate(*button)) return SelectOne(*button, events);
    }
}

void GroupButton::SelectEach(Events events) {
    if (m_selectMode == SelectMode::Single) {
        return Log::Info("<color=red>You cannot select all in select mode single</color>");
    }
    for (const Ref<ElementButton>& button : GetAllButton()) SelectOne(*button, events);
}

void GroupButton::UnSelectOne(ElementButton& button, Events events) {
    // Done before the state is tested, so unselecting the start button early cancels the start
    // selection even though it is not selected yet.
    if (m_selectOnStart.Get() == &button) m_hasSelectOnStart = false;
    // Buttons already unselected raise nothing, so unselecting all tells only of those that
    // change.
    if (std::exchange(button.m_state, ELState::UnSelected) == ELState::UnSelected) return;
    if (events == Events::Raise) m_event.m_OnUnSelected.Invoke(button);
    button.UpdateState();
}

void GroupButton::UnSelectEach(const Ref<ElementButton>& ignore, Events events) {
    for (const Ref<ElementButton>& button : GetAllButton()) {
        if (button != ignore) UnSelectOne(*button, events);
    }
}

GroupButton::Buttons GroupButton::Members(bool includeInactive) const {
    Buttons buttons = GetObject().GetAllInChildren<ElementButton>(includeInactive);
    std::erase_if(buttons, [this](const Ref<ElementButton>& button) { return !Admits(*button); });
    return buttons;
}

GroupButton::Buttons GroupButton::InState(ELState state) const {
    Buttons buttons = GetObject().GetAllInChildren<ElementButton>(true);
    std::erase_if(buttons, [state](const Ref<ElementButton>& button) { return button->m_state != state; });
    return buttons;
}

Ref<ElementButton> GroupButton::FirstInState(ELState state) const {
    const Buttons buttons = InState(state);
    return buttons.empty() ? nullptr : buttons.front();
}

}  // namespace game
