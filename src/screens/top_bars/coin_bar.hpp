#pragma once

#include "core/prelude.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Hides the coin bar while coins are switched off.
class PopupCoinTopUIManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;

private:
    void OnStart() override;
};

/// Keeps a label at the wallet's coins, and has it bounce at each transaction.
class TextCoinUpdater final : public Component {
public:
    static constexpr const char* kBounceState = "Ping Pong";

    Ref<engine::Label> textCoin;
    Ref<engine::Animator> animator;

private:
    void OnCreate() override;
    void OnStart() override { UpdateText(); }
    void OnTransaction();
    void UpdateText();
};

}  // namespace game
