#pragma once

#include "battle/modes/battle_controller.hpp"
#include "data/battle_status.hpp"

namespace game {

class CoinSpawner;
class KeyPrizeSpawner;
class PopupCoolDownFightManager;
class PopupEndManager;

/// A battle with pickups, a slow-motion end and an end popup. On the way out three keys open the prize chests.
class PrizeBattleController : public BattleController {
public:
    Ref<KeyPrizeSpawner> keyPrizeSpawner;
    Ref<CoinSpawner> coinSpawner;
    Ref<PopupCoolDownFightManager> popupCoolDownFightManager;
    Ref<SceneObject> buttonPause;

protected:
    void OnStart() override;
    void EndBattle(SceneObject& playerDead) override;

    /// Records the outcome and opens the end popup.
    void ShowResult(WinLoseStatus outcome);

    BattleStatus m_battleStatus;

private:
    void OnCreate() override;
    Routine CountDown() override;

    virtual PopupEndManager& EndPopup() const = 0;
    virtual bool SpawnsCoins() const { return true; }
    virtual void Player1Win() { ShowResult(WinLoseStatus::P1Win); }
    virtual void Player2Win() { ShowResult(WinLoseStatus::P2Win); }
    virtual void LoadMainMenu();

    void OnCollectCoin(int amount);
    Routine TimelineBattleEnd(Ref<SceneObject> playerDead);
    static TokenWait<> ShowPopupPrize();
    static Routine ShowPrizesAndAd(std::string where);
    Routine PlayAgainGame();
    Routine ReturnToMainMenu();

    double m_timeStartBattle = 0;
};

}  // namespace game
