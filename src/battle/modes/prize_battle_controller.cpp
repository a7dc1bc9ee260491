/*
 * Runs a battle from the countdown to the way out. The start scatters pickups, coin events are
 * added to the battle status as they come, and a death stops the fight, slows time and then calls
 * one of two win methods, which by default record the outcome and open the end popup. The popup's
 * two buttons leave through a shared routine for prizes and ads. Subclasses supply the popup, and
 * its reference must be set before OnCreate, which already subscribes to it.
 */
#include "battle/modes/prize_battle_controller.hpp"

#include "ads/facade/ads_manager.hpp"
#include "battle/pickups/pickup_spawners.hpp"
#include "core/events/event_dispatcher.hpp"
#include "core/time_scale_controller.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "screens/end/popup_end_manager.hpp"
#include "screens/hud/battle_exit.hpp"
#include "screens/hud/popup_cool_down_fight_manager.hpp"
#include "screens/rewards/popup_prize_manager_v2.hpp"
#include "screens/top_bars/popup_key_top.hpp"
#include "ui/joystick/joystick.hpp"

namespace game {
namespace {

constexpr int kKeysForPrizes = 3;

}  // namespace

void PrizeBattleController::OnCreate() {
    BattleController::OnCreate();
    EndPopup().playAgain.Add(this, &PrizeBattleController::PlayAgainGame);
    EndPopup().returnToMainMenu.Add(this, &PrizeBattleController::ReturnToMainMenu);
    EventDispatcherExtention::RegisterListener<int>(*this, EventID::Battle::OnCollectCoin,
                                                    {this, &PrizeBattleController::OnCollectCoin});
}

void PrizeBattleController::OnStart() {
    BattleController::OnStart();
    keyPrizeSpawner->SpawnRandomInMap(*m_map);
    if (SpawnsCoins()) coinSpawner->SpawnRandomInMap(*m_map);
    m_timeStartBattle = Time::RealNow();
}

Routine PrizeBattleController::CountDown() {
    co_await popupCoolDownFightManager->StartCoolDownFight();
}

void PrizeBattleController::OnCollectCoin(int amount) {
    m_battleStatus.coinCollected += amount;
    ++m_battleStatus.coinCollectCount;
}

void PrizeBattleController::EndBattle(SceneObject& playerDead) {
    // The cast drops the fraction, so a difference of 42.9 is stored as 42.
    m_battleStatus.battleTime = static_cast<int>(Time::RealNow() - m_timeStartBattle);
    buttonPause->SetActive(false);
    joystickP1->GetObject().SetActive(false);
    if (joystickP2) joystickP2->GetObject().SetActive(false);
    DeactiveControllers();
    playerDead.Get<RagdollPartManager>()->SetActiveMuscle(false);
    StartRoutine(TimelineBattleEnd(playerDead));
}

Routine PrizeBattleController::TimelineBattleEnd(Ref<SceneObject> playerDead) {
    TimeScaleController::Instance().ChangeTimeSmooth(0.1f, 0.35f);
    // The waits count real seconds: at a time scale of 0.1, one second of game time would last
    // about ten. The result thus comes 1.5 real seconds after the death.
    co_await engine::RealSeconds(1);
    TimeScaleController::Instance().ChangeTimeSmooth(1, 0.5f);
    co_await engine::RealSeconds(0.5f);
    IsPlayer1(*playerDead) ? Player2Win() : Player1Win();
}

void PrizeBattleController::ShowResult(WinLoseStatus outcome) {
    m_battleStatus.winLoseStatus = outcome;
    EndPopup().Open(m_battleStatus);
}

TokenWait<> PrizeBattleController::ShowPopupPrize() {
    const TokenWait<> token;
    PopupPrizeManagerV2::Instance().Open();
    PopupKeyTop::Instance().Open();
    // The listener keeps its own copy of the token, because this function has returned long before
    // the popup closes.
    PopupPrizeManagerV2::Instance().viewAnim->ViewActionOnce().OnClose.Add([token] {
        PopupKeyTop::Instance().Close();
        token.SetFinished();
    });
    return token;
}

Routine PrizeBattleController::ShowPrizesAndAd(std::string where) {
    // With two keys the chests are skipped and the ad comes at once; with three the ad waits until
    // the prize popup has closed.
    if (KeyPrizeDI::GetAmount() >= kKeysForPrizes) {
        co_await ShowPopupPrize();
        if (PopupPrizeManagerV2::Instance().watchedRewardedAds()) co_return;
    }
    co_await AdsManager::ShowInterstitialAds(where);
}

Routine PrizeBattleController::PlayAgainGame() {
    // A failed claim ends the routine before a popup or an ad is shown.
    if (!BattleExit::Claim()) co_return;
    co_await ShowPrizesAndAd(BattleExit::kWherePlayAgain);
    BattleExit::LoadAgain();
}

Routine PrizeBattleController::ReturnToMainMenu() {
    if (!BattleExit::Claim()) co_return;
    co_await ShowPrizesAndAd(BattleExit::kWhereHome);
    LoadMainMenu();
}

void PrizeBattleController::LoadMainMenu() {
    BattleExit::LoadMainMenu();
}

}  // namespace game
