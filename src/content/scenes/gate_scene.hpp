/*
 * Names the gate scene and declares the function that registers it.
 */
#pragma once

namespace game {

inline constexpr const char* kGateScene = "Gate To Game";

void RegisterGateScene();

}  // namespace game
