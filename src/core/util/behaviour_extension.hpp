#pragma once

#include "core/prelude.hpp"

namespace game {

namespace BehaviourExtension {

/// Calls the action after that many seconds, or at once for exactly 0. The timer ends with the component.
RoutineHandle StartTimer(Component& component, float time, Callback<> action, bool realTime = false);

}  // namespace BehaviourExtension

namespace RoutineExtension {

inline void StopIfNotNull(const RoutineHandle& handle, const Component& /*component*/) {
    handle.Stop();
}

}  // namespace RoutineExtension
}  // namespace game
