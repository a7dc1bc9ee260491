/*
 * Sets a button's picture and text together from a single flag, and passes clicks on through its
 * own onClick. The state isn't stored and a click doesn't change it, so the owner has to call
 * SetState itself.
 */
#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A button with two looks, between which its owner chooses.
class ButtonTwoState final : public Component {
public:
    Ref<engine::Button> button;
    Ref<engine::Image> imageBg;
    engine::Sprite trueStateBg;
    engine::Sprite falseStateBg;
    Ref<engine::Label> textState;
    std::string trueStateMessage = "Equipped";
    std::string falseStateMessage = "Equip";
    Event<> onClick;

    void SetState(bool state) {
        imageBg->sprite = state ? trueStateBg : falseStateBg;
        textState->SetText(state ? trueStateMessage : falseStateMessage);
    }

private:
    void OnCreate() override {
        button->onClick.Add(this, [this] { onClick.Invoke(); });
    }
};

}  // namespace game
