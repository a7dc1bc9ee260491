#pragma once

#include "battle/modes/battle_controller.hpp"

namespace game {

class BattleUIManager;

/// The classic two-player battle: no pickups, no slow motion, and a banner for the winner.
class TwoPlayerGameModeManager final : public BattleController {
public:
    Ref<BattleUIManager> battleUIManager;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CountDown() override;
    void EndBattle(SceneObject& playerDead) override;

    void PlayAgainGame();
};

}  // namespace game
