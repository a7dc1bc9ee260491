/*
 * Registers two views that act as switches: opening one stores the game mode, starts loading the
 * matching scene and closes the key bar.
 */
#include "content/menu/direct_battles.hpp"

#include "content/kit/views.hpp"
#include "data/setup/battle_selections.hpp"
#include "screens/menu/main_menu_view_manager.hpp"
#include "screens/top_bars/popup_key_top.hpp"
#include "ui/transition/scene_transitioner.hpp"
#include "ui/views/view_anim_instant.hpp"

namespace game {
namespace {

// The callbacks keep scene as a bare pointer, so pass a string that lasts, such as a literal.
void RegisterDirectBattle(const std::string& viewName, GameMode mode, const char* scene) {
    kit::RegisterView(viewName, [=](SceneObject& root) {
        root.Add<ViewAnimInstant>().ViewEvent().OnOpen.Add([=] {
            // Set before the load starts, so that the new scene finds the right mode.
            GameModeDI::SetGameMode(mode);
            SceneTransitioner::Default().LoadSceneAsync(scene);
            PopupKeyTop::Instance().Close();
        });
    });
}

}  // namespace

void RegisterDirectBattles() {
    RegisterDirectBattle(MainMenuViewManager::kOnePlayerSetup, GameMode::OnePlayer, "One Player");
    RegisterDirectBattle(MainMenuViewManager::kTwoPlayerSetup, GameMode::TwoPlayer, "Two Player");
}

}  // namespace game
