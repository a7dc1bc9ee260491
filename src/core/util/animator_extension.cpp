/*
 * Tells whether an animator has finished a state, either at once or through a routine that checks
 * at each end of frame and then calls back. Both use HasFinished, after an update by zero seconds.
 */
#include "core/util/animator_extension.hpp"

namespace game::AnimatorExtension {
namespace {

bool HasFinished(const engine::Animator& animator, std::string_view stateName, float finishAt) {
    return animator.IsInState(stateName) && animator.NormalizedTime() >= finishAt && !animator.IsInTransition();
}

// Keeps waiting for as long as the state isn't seen finished, even if it is never entered.
Routine AwaitFinish(Ref<engine::Animator> animator, std::string stateName, float durationNeed,
                    Callback<float> onStateFinish, float finishAt) {
    animator->Update(0);
    const double start = Time::Now();
    while (!HasFinished(*animator, stateName, finishAt)) co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // If 2 seconds are needed and 1.5 have passed, it gets 0.5; after 3 seconds it gets 0, not -1.
    onStateFinish(std::max(0.0f, durationNeed - static_cast<float>(Time::Now() - start)));
}

}  // namespace

bool IsAnimationFinished(engine::Animator& animator, std::string_view stateName, float finishAtNormalizedTime) {
    animator.Update(0);
    return HasFinished(animator, stateName, finishAtNormalizedTime);
}

RoutineHandle OnFinishAnimation(engine::Animator& animator, Component& runner, std::string stateName,
                                float durationNeed, Callback<float> onStateFinish, float finishAtNormalizedTime) {
    return runner.StartRoutine(
        AwaitFinish(animator, std::move(stateName), durationNeed, std::move(onStateFinish), finishAtNormalizedTime));
}

}  // namespace game::AnimatorExtension
