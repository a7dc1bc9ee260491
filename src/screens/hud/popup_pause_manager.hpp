#pragma once

#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Stops the battle until the player resumes it or goes home.
class PopupPauseManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Button> buttonResume;
    Ref<engine::Button> buttonReturnToMainMenu;

    void OpenAndPause();

private:
    void OnCreate() override;
    void OnViewOpen();
    void ButtonResume_OnClick();
    Routine ButtonReturnToMainMenu_OnClick();
};

}  // namespace game
