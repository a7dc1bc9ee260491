#pragma once

#include "core/prelude.hpp"

// The part of ThreadUtility that tokens stand on. Include thread_utility.hpp for all of it.
namespace game::ThreadUtility {

/// False on every thread until AutoInstall.
bool IsMainThread();

/// From any thread. Always queued, and held until AutoInstall if it comes before.
void ExecuteInMainThread(Callback<> action);
/// After `delay` seconds of real time, or of game time.
void ExecuteInMainThread(Callback<> action, float delay, bool ignoreTimeScale);

}  // namespace game::ThreadUtility
