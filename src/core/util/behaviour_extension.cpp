/*
 * Runs a callback after a delay by wrapping it in a coroutine that the given component starts, and
 * hands the caller the routine's handle.
 */
#include "core/util/behaviour_extension.hpp"

namespace game::BehaviourExtension {
namespace {

Routine Timer(float time, Callback<> action, bool realTime) {
    if (time != 0 && realTime) co_await engine::RealSeconds(time);
    if (time != 0 && !realTime) co_await engine::Seconds(time);
    action();
}

}  // namespace

RoutineHandle StartTimer(Component& component, float time, Callback<> action, bool realTime) {
    return component.StartRoutine(Timer(time, std::move(action), realTime));
}

}  // namespace game::BehaviourExtension
