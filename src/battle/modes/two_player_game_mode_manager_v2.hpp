#pragma once

#include "battle/modes/prize_battle_controller.hpp"
#include "screens/end/popup_two_player_end_manager.hpp"

namespace game {

/// Two players on one screen. Nothing is paid at the end; what either picks up goes to the one wallet.
class TwoPlayerGameModeManagerV2 final : public PrizeBattleController {
public:
    Ref<PopupTwoPlayerEndManager> popupTwoPlayerEndManager;

    /// The battles finished in this run, whoever won.
    static int& winsContinuously() { return State<Tally>().battles; }

private:
    struct Tally {
        int battles = 0;
    };

    void OnStart() override;
    void EndBattle(SceneObject& playerDead) override;
    PopupEndManager& EndPopup() const override { return *popupTwoPlayerEndManager; }
    bool SpawnsCoins() const override;
    void LoadMainMenu() override;
};

}  // namespace game
