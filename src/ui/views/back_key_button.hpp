#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// Makes the back key press the button of its object, as a finger would: only while the button is shown, answers and
/// is not covered, so of a screen and the popup over it only the popup's button is pressed.
class BackKeyButton final : public Component {
public:
    /// Whether the back key went down in this frame and a shown button takes it, so that nothing else should.
    static bool TakesThePress();

private:
    void OnCreate() override { m_button = GetObject().Get<engine::Button>(); }
    void OnFrame() override;

    bool CanPress() const;

    Ref<engine::Button> m_button;
};

}  // namespace game
