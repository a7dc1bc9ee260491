#pragma once

#include "battle/modes/prize_battle_controller.hpp"
#include "screens/end/popup_one_player_end_manager.hpp"

namespace game {

class RagdollPartManager;

/// The player against a random opponent of the chosen level, for coins.
class OnePlayerGameModeManagerV2 final : public PrizeBattleController {
public:
    Ref<PopupSkinMissionManager> popupSkinMissionManager;  ///< Not used: the end popup takes the mission's step.
    Ref<PopupOnePlayerEndManager> popupOnePlayerEndManager;

    /// The player's streak in this run.
    static int& winsContinuously() { return State<Streak>().wins; }

private:
    struct Streak {
        int wins = 0;
    };

    void OnStart() override;
    void LoadMap() override;
    void BuildOpponent() override { BuildP2_Random_Type2(); }
    void EndBattle(SceneObject& playerDead) override;
    PopupEndManager& EndPopup() const override { return *popupOnePlayerEndManager; }
    void Player1Win() override { PlayerWin(); }
    void Player2Win() override { CpuWin(); }

    /// With any skin, colour and weapon, locked or not, but not in the player's colour or skin.
    void BuildP2_Random_Type2();
    /// With the second player's stored setup.
    void BuildP2();
    /// With a weapon that the player could use too.
    void BuildP2_Random();
    void BuildComputer(const std::string& skinId, const std::string& colorId, const std::string& weaponId);
    Ref<RagdollPartManager> Player() const;

    void PlayerWin();
    void CpuWin();
    static void AnalyticStartOnePlayer();
    void AnalyticEndOnePlayer(const SceneObject& playerDead) const;
};

}  // namespace game
