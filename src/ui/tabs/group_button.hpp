#pragma once

#include <functional>
#include <vector>

#include "ui/tabs/element_button.hpp"

namespace game {

/// What a GroupButton tells.
struct GroupButtonEvent {
    Event<ElementButton&> m_OnSelect;  ///< Before the selection, which a listener may still cancel.
    Event<ElementButton&> m_OnSelected;
    Event<ElementButton&> m_onSelectedAgain;
    Event<ElementButton&> m_OnUnSelected;
};

/// Makes the ElementButtons on its object and below it behave as radio buttons or as check boxes.
class GroupButton final : public Component {
public:
    enum class SelectMode { Single, Multiple };

    using Buttons = std::vector<Ref<ElementButton>>;
    using Predicate = std::function<bool(ElementButton&)>;

    SelectMode m_selectMode = SelectMode::Single;
    /// Selected at the first run, unless a selection has been made by then.
    Ref<ElementButton> m_selectOnStart;
    bool m_clickAgainToUnSelect = false;
    bool m_onlyFirstLayer = false;  ///< Only direct children are members.
    GroupButtonEvent m_event;

    void Select(ElementButton& elementButton) { SelectOne(elementButton, Events::Raise); }
    /// Counts inactive members too.
    void Select(int index) { Select(MemberAt(index)); }
    /// The first active one that fits, if any.
    void Select(const Predicate& predicate) { SelectFirst(predicate, Events::Raise); }
    void SelectAll() { SelectEach(Events::Raise); }
    void UnSelect(ElementButton& elementButton) { UnSelectOne(elementButton, Events::Raise); }
    void UnSelectAll(const Ref<ElementButton>& ignore = {}) { UnSelectEach(ignore, Events::Raise); }

    void Select_NoFireEvent(ElementButton& elementButton) { SelectOne(elementButton, Events::Skip); }
    void Select_NoFireEvent(int index) { Select_NoFireEvent(MemberAt(index)); }
    void Select_NoFireEvent(const Predicate& predicate) { SelectFirst(predicate, Events::Skip); }
    void SelectAll_NoFireEvent() { SelectEach(Events::Skip); }
    void UnSelect_NoFireEvent(ElementButton& elementButton) { UnSelectOne(elementButton, Events::Skip); }
    void UnSelectAll_NoFireEvent(const Ref<ElementButton>& ignore = {}) { UnSelectEach(ignore, Events::Skip); }

    /// Single keeps only the first of the selected buttons.
    void SetSelectMode(SelectMode selectMode);

    /// Whether a button below the group's object is a member.
    bool Admits(const ElementButton& button) const;
    /// The members, active or not.
    Buttons GetAllButton() const { return Members(true); }
    /// Among those; -1 if none.
    int IndexOfFirstSelected() const;

    // These two count only active members.
    ElementButton& GetButtonAt(int index) const { return *Members(false).at(static_cast<std::size_t>(index)); }
    int CountButton() const { return static_cast<int>(Members(false).size()); }

    // These three look at every button below the group, member or not.
    Buttons GetButtonsSelected() const { return InState(ElementButton::ELState::Selected); }
    Ref<ElementButton> GetButtonSelected() const { return FirstInState(ElementButton::ELState::Selected); }
    Ref<ElementButton> GetButtonSelect() const { return FirstInState(ElementButton::ELState::Select); }

private:
    enum class Events { Raise, Skip };

    void OnStart() override;

    void SelectOne(ElementButton& button, Events events);
    /// False if a listener cancels the selection.
    bool Announce(ElementButton& button);
    void SelectFirst(const Predicate& predicate, Events events);
    void SelectEach(Events events);
    void UnSelectOne(ElementButton& button, Events events);
    void UnSelectEach(const Ref<ElementButton>& ignore, Events events);

    Buttons Members(bool includeInactive) const;
    ElementButton& MemberAt(int index) const { return *GetAllButton().at(static_cast<std::size_t>(index)); }
    Buttons InState(ElementButton::ELState state) const;
    Ref<ElementButton> FirstInState(ElementButton::ELState state) const;

    bool m_hasSelectOnStart = true;
};

}  // namespace game
