#pragma once

namespace game {

inline constexpr const char* kFighterTemplate = "Character/Fighter";

/// Registers the character template, which comes without a weapon.
void RegisterFighter();

}  // namespace game
