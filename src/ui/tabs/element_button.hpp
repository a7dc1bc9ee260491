#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// A button that looks selected for as long as it is, and asks the nearest GroupButton to select it when clicked.
class ElementButton : public engine::Button {
public:
    enum class ELState {
        Select = 0,  ///< Only while the group's select listeners run.
        Selected = 1,
        UnSelected = 3,
    };

    ELState m_state = ELState::UnSelected;
    /// Set by a select listener to refuse the selection.
    bool IsCancelEventSelect = false;

    /// Shows the look of its state.
    void UpdateState();
    void TransitionToNormal() { ShowLook(Look::Normal); }
    void TransitionToSelected() { ShowLook(Look::Selected); }
    void TransitionToPressed() { ShowLook(Look::Pressed); }
    void TransitionToDisabled() { ShowLook(Look::Disabled); }
    /// The highlighted look is never shown.
    void TransitionToHighLighted() {}
    void ResetAllTrigger() { ResetTriggers(); }
    void OnInteractableChanged();

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override;
    void OnPointerClick(const engine::Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnLookChanged(Look look) override;

private:
    bool m_interactableOld = true;
};

}  // namespace game
