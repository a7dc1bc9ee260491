#pragma once

#include "core/prelude.hpp"
#include "data/setup/battle_selections.hpp"
#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// The screen between the main menu and a battle: it reports its opening and closing, and starts the fight.
template <GameMode Mode>
class ViewChooseCharacterManager final : public Component {
public:
    Ref<ViewAnim> viewAnimOfThis;
    Ref<engine::Button> buttonFight;

private:
    static constexpr bool kAlone = Mode == GameMode::OnePlayer;

    void OnCreate() override;
    void ButtonFight_OnClick() const;
    void OnViewOpen() const;
    void OnViewClose() const;
};

using ViewChooseCharacterOnePlayerManager = ViewChooseCharacterManager<GameMode::OnePlayer>;
using ViewChooseCharacterTwoPlayerManager = ViewChooseCharacterManager<GameMode::TwoPlayer>;

}  // namespace game
