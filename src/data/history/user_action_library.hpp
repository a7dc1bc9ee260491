/*
 * Names the keys under which the history stores its sums. The history compares an id as a whole,
 * so the slash in some of them groups nothing there. Each text must differ from the others, or two
 * actions would share one sum.
 */
#pragma once

/// The ids of the actions that the history counts. They are stored, so they never change.
namespace game::UserActionLibrary {

inline constexpr const char* plus_gem = "thu thap/kim cuong";
inline constexpr const char* plus_coin = "thu thap/vang";
inline constexpr const char* minus_gem = "su dung/kim cuong";
inline constexpr const char* minus_coin = "su dung/vang";
inline constexpr const char* online = "online";
inline constexpr const char* xemRewardVideo = "xem reward video";
inline constexpr const char* xemInterstitialVideo = "xem interstitial video";
inline constexpr const char* suDungEnergy = "su dung/energy";
inline constexpr const char* start_play_1_player = "start 1 player";
inline constexpr const char* start_play_2_player = "start 2 player";
inline constexpr const char* start_play_survival = "start survival";
inline constexpr const char* end_play_1_player = "end 1 player";
inline constexpr const char* end_play_2_player = "end 2 player";
inline constexpr const char* end_play_survival = "end survival";
inline constexpr const char* plus_key_prize = "plus key prize";
// Grows by the number of keys spent, as a positive amount.
inline constexpr const char* minus_key_prize = "minus key prize";

}  // namespace game::UserActionLibrary
