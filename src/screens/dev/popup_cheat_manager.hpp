#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// A developer's short cuts to keys, coins, mission steps and weapons.
class PopupCheatManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Label> textSkinMissionProgress;
    Ref<engine::Button> buttonSkinMission;

    void PlusKey() const;
    void CompleteSkinMission() const;
    /// Not reported to analytics.
    void PlusCoin(int coin) const;
    void UnlockAllWeapon() const;

private:
    void OnCreate() override { viewAnim->ViewEvent().OnOpen.Add(this, &PopupCheatManager::UpdateButtonSkinMission); }
    void UpdateButtonSkinMission() const;
};

}  // namespace game
