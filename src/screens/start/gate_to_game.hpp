#pragma once

#include <string>

#include "core/prelude.hpp"
#include "ui/transition/scene_transitioner.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// The second scene: it waits for the remote configuration and the login, starts the remaining services, and sends the
/// player to the main menu, or on the very first opening perhaps straight into a battle.
class GateToGame final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<SceneTransitioner> sceneTransitioner;
    Ref<ViewAnim> viewLoginFailed;  ///< Without a save the game goes no further than this.
    Template timeOnlineTemplate;

    /// If it is not empty, the gate leads there instead.
    static std::string& requestedScene() { return State<Request>().scene; }

    /// Leaving the game from viewLoginFailed is a failure, with this reason.
    static void QuitWithoutASave();

private:
    struct Request {
        std::string scene;
    };

    void OnStart() override { StartRoutine(Loader()); }
    Routine Loader();
    void EnterGame();
    void LoadSceneWithConfig();
};

}  // namespace game
