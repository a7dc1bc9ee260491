/*
 * Carries a battle from loading to its first death, leaving the countdown, the opponent and the
 * ending to derived modes. OnStart loads the map, builds both fighters and locks their steering.
 * The end of the scene transition then starts the countdown, and steering is unlocked when that is
 * over. A death reported by either fighter's CharacterHp leads to EndBattle. The map and
 * `m_fighters` are shared with the modes, so both must be filled before the camera, steering or
 * analytics methods use them.
 */
#include "battle/modes/battle_controller.hpp"

#include "battle/maps/map_info.hpp"
#include "battle/maps/map_spawner.hpp"
#include "core/components/component_manager.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/history/user_action_library.hpp"
#include "data/inventory/unlocks.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/setup/character_setup_di.hpp"
#include "engine/draw/camera_rig.hpp"
#include "ragdoll/assembly/ragdoll_builder.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "screens/save_notices.hpp"
#include "tracking/analytics_log_event_library.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {

void BattleController::OnCreate() {
    SceneTransitioner::eventStatic().onTransitionEnd.Add(this, &BattleController::OnSceneTransitionEnd);
}

void BattleController::OnStart() {
    SaveFailureNotice::HoldWhileFighting(true);
    // The map must come first, as Enter reads the spawn points from `m_map`. Both fighters must
    // exist before the sorting offset, the steering lock and the camera targets, which all reach
    // into their ragdolls.
    LoadMap();
    BuildPlayer(kP1, *joystickP1);
    BuildOpponent();
    m_fighters[kP2].ragdoll->sortingOffset = sortingOffsetP2;
    SetSteeringEnabled(false);
    for (const Fighter& fighter : m_fighters) {
        cameraRig->AddCameraTarget(fighter.ragdoll->Get<RagdollPartManager>()->BodyPart().GetObject());
    }
}

void BattleController::OnDestroy() {
    // Also lifts the hold when the scene is left before anyone has died.
    SaveFailureNotice::HoldWhileFighting(false);
}

void BattleController::LoadMap() {
    m_map = mapSpawner->SpawnMap(MapSetupDI::mapIndex());
}

void BattleController::BuildPlayer(int playerIndex, Joystick& joystick) {
    // A reference into the fighter's record, so a weapon drawn on the next line is stored there
    // too and AnalyticEndTwoPlayer can report it.
    std::string& weaponId = m_fighters.at(playerIndex).weaponId = CharacterSetupDI::GetWeaponId(playerIndex);
    if (weaponId.empty()) weaponId = RagdollWeaponDI::GetWeaponIdUnlockedRandom();
    Enter(playerIndex, ragdollBuilder->BuildRagdollPlayer(playerIndex, CharacterSetupDI::GetSkinId(playerIndex),
                                                          CharacterSetupDI::GetColorId(playerIndex), weaponId, joystick,
                                                          kHpFillColors.at(playerIndex)));
}

// Modes that build their own opponent must pass it through here as well, or its death would never
// end the battle.
void BattleController::Enter(int playerIndex, SceneObject& ragdoll) {
    m_fighters.at(playerIndex).ragdoll = ragdoll;
    ragdoll.transform.SetPosition(playerIndex == kP1 ? m_map->GetSpawnPointP1() : m_map->GetSpawnPointP2());
    ragdoll.Get<CharacterHp>()->onDead.Add(this, &BattleController::OnPlayerDead);
}

void BattleController::DeactiveControllers() const {
    for (const Fighter& fighter : m_fighters) fighter.ragdoll->GetInParent<RagdollController>()->DeactiveController();
}

int BattleController::WinnerRemainingHp(const SceneObject& playerDead) const {
    const auto hp = m_fighters[IsPlayer1(playerDead) ? kP2 : kP1].ragdoll->Get<CharacterHp>();
    // The cast drops the fraction: 50 of 200 points gives 25, and 199 of 200 gives 99, so 100
    // means unhurt.
    return static_cast<int>(engine::InverseLerp(0, hp->maxHp, hp->currentHp) * 100);
}

void BattleController::AnalyticStartTwoPlayer() const {
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::start_play_2_player, 1);
    AnalyticsLogEventLibrary::StartTwoPlayer({.mapId = MapSetupDI::GetMapIdSelected(),
                                              .colorIdP1 = CharacterSetupDI::GetColorId(kP1),
                                              .skinIdP1 = CharacterSetupDI::GetSkinId(kP1),
                                              .weaponIdP1 = CharacterSetupDI::GetWeaponId(kP1),
                                              .colorIdP2 = CharacterSetupDI::GetColorId(kP2),
                                              .skinIdP2 = CharacterSetupDI::GetSkinId(kP2),
                                              .weaponIdP2 = CharacterSetupDI::GetWeaponId(kP2)});
}

void BattleController::AnalyticEndTwoPlayer(const SceneObject& playerDead) const {
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::end_play_2_player, 1);
    AnalyticsLogEventLibrary::EndTwoPlayer({.mapId = MapSetupDI::GetMapIdSelected(),
                                            .weaponIdP1 = m_fighters[kP1].weaponId,
                                            .weaponIdP2 = m_fighters[kP2].weaponId,
                                            .winnerId = IsPlayer1(playerDead) ? "p2" : "p1",
                                            .winnerRemainingHp = WinnerRemainingHp(playerDead)});
}

Routine BattleController::OnSceneTransitionEnd() {
    // Steering stays locked until the mode's countdown routine has finished, however long that
    // takes.
    co_await CountDown();
    SetSteeringEnabled(true);
}

void BattleController::OnPlayerDead(const Ref<SceneObject>& playerDead) {
    // Sets the flag and tests its old value in one go. If both fighters die, the second call finds
    // it true and returns, so the first death alone decides the winner.
    if (std::exchange(m_battleEnded, true)) return;
    SaveFailureNotice::HoldWhileFighting(false);
    EndBattle(*playerDead);
}

void BattleController::SetSteeringEnabled(bool enabled) const {
    // Only one of the two is on an active object.
    for (const Fighter& fighter : m_fighters) {
        GetComponentManaged<PlayerInput>(*fighter.ragdoll)->SetEnabled(enabled);
        GetComponentManaged<RagdollAI>(*fighter.ragdoll)->SetEnabled(enabled);
    }
}

}  // namespace game
