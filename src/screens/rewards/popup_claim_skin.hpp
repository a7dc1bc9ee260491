#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Offers the skin of a completed mission for one rewarded ad. Player 1 then wears it at once.
class PopupClaimSkin final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Image> skinIcon;
    Ref<engine::Button> buttonClaim;

    void Open(std::string skinId, float delay = 0);

private:
    void OnCreate() override { buttonClaim->onClick.Add(this, &PopupClaimSkin::ButtonClaim_OnClick); }
    void ButtonClaim_OnClick();

    std::string m_skinId;
};

}  // namespace game
