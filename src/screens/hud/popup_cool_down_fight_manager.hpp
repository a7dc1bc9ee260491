#pragma once

#include "core/async/token_wait.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// The countdown before a fight.
class PopupCoolDownFightManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Label> textCoolDownFight;

    /// Finishes after two seconds of game time.
    TokenWait<> StartCoolDownFight();

private:
    Routine CoolDownFight(TokenWait<> token);
};

}  // namespace game
