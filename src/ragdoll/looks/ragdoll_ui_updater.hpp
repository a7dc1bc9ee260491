#pragma once

#include "engine/ui/image.hpp"
#include "ragdoll/control/jump_controller.hpp"
#include "ragdoll/damage/character_hp.hpp"

namespace game {

/// The bars above a fighter: its hit points for a while after each hit, and the charge of its jump.
class RagdollUIUpdater final : public Component {
public:
    Ref<CharacterHp> characterHp;
    Ref<JumpController> jumpController;
    Ref<engine::Image> hpBar;
    Ref<engine::Image> hpFill;
    Ref<engine::Image> chargeJumpBar;
    Color chargeJumpBarColorA{0, 0, 0, 0};  ///< When empty.
    Color chargeJumpBarColorB{1, 1, 1, 1};  ///< When full.

    void ChangeHpFillColor(Color color) const { hpFill->color = color; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCurrentHpChanged(float maxHp, float currentHp);

    double m_timePointHideHpBar = 0;
};

}  // namespace game
