#pragma once

#include "data/history/user_action_history_dm.hpp"

/// The user properties that describe the player. Each is sent only if it has changed since it was last sent.
namespace game::AnalyticsSetUserProperty {

void SetAll();

void SetTestSegment();
void SetTotalRewardAdsWatched();
void SetTotalInterstitialAdsWatched();
void SetSoLanVaSoNgayMoGame();
void SetCoin();
void SetCoinConsumed();
void SetTotalCoin();
void SetGem();
void SetGemConsumed();
void SetTotalGem();
void SetTotalStartEnd1Player();
void SetTotalStartEnd2Player();
void SetTotalStartBattle();

/// Read from the store at most once for each change.
const UserActionHistoryDM& GetUserActionHistoryDM();

}  // namespace game::AnalyticsSetUserProperty
