#pragma once

namespace game {

inline constexpr const char* kFirstScene = "Splash";

/// Registers every template, asset and scene of the game. Nothing is built or read until it is used.
void RegisterContent();

}  // namespace game
