#pragma once

#include "core/prelude.hpp"

/// What all ways out of a battle share.
namespace game::BattleExit {

inline constexpr const char* kWherePlayAgain = "button play again";
inline constexpr const char* kWhereHome = "button return to home";
inline constexpr const char* kNoPlayAgainAction = "Chưa đăng ký action playAgainGame";

/// True the first time in a scene: a battle is left once, however many buttons are pressed meanwhile.
[[nodiscard]] bool Claim();

void LoadAgain();
void LoadMainMenu();

/// The way home from a pause: an interstitial, whatever comes of it, and then the menu.
Routine QuitToMainMenu();

}  // namespace game::BattleExit
