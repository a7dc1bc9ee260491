/*
 * Moves an animator state frame by frame from a coroutine, while the animator's own speed is 0.
 * Each pose is remembered in `m_lastNormalized`, from which the next transition works out its
 * start. The old coroutine is stopped before a new one starts or a jump is made, since both would
 * write the pose.
 */
#include "ui/views/view_animator.hpp"

#include <algorithm>

namespace game {

void ViewAnimator::OnCreate() {
    ViewAnim::OnCreate();
    m_config.m_animator->speed = 0;
}

void ViewAnimator::ExecuteOpen(float duration, Callback<> onFinished) {
    Start(OpenGoal(), duration, std::move(onFinished));
}

void ViewAnimator::ExecuteOpenInstant() {
    JumpTo(OpenGoal());
}

void ViewAnimator::ExecuteClose(float duration, Callback<> onFinished) {
    Start(CloseGoal(), duration, std::move(onFinished));
}

void ViewAnimator::ExecuteCloseInstant() {
    JumpTo(CloseGoal());
}

ViewAnimator::Goal ViewAnimator::OpenGoal() const {
    return {m_config.m_stateNameOpen, 1};
}

ViewAnimator::Goal ViewAnimator::CloseGoal() const {
    return m_config.m_mirrorOpenToClose ? Goal{m_config.m_stateNameOpen, 0} : Goal{m_config.m_stateNameClose, 1};
}

void ViewAnimator::Start(Goal goal, float duration, Callback<> onFinished) {
    m_config.m_animator->GetObject().SetActive(true);
    m_config.m_animator->SetEnabled(true);
    m_runner.Stop();
    // One that ends at once may have had a listener start the next, whose handle must stay.
    const RoutineHandle runner = StartRoutine(Play(std::move(goal), duration, std::move(onFinished)));
    if (runner.IsRunning()) m_runner = runner;
}

void ViewAnimator::JumpTo(const Goal& goal) {
    m_runner.Stop();
    Pose(goal.state, goal.end);
}

Routine ViewAnimator::Play(Goal goal, float duration, Callback<> onFinished) {
    // Of two separate states, one begins where the other ends.
    float time = m_config.m_mirrorOpenToClose ? m_lastNormalized : 1 - m_lastNormalized;
    // A separate close that interrupts an open at 0.3 starts at 0.7, while a mirrored one starts
    // at 0.3 and runs down to 0.
    while (time != goal.end) {
        Pose(goal.state, time);
        co_await engine::EndOfFrame();
        const float step = (m_ignoreTimeScale ? Time::RealDelta() : Time::Delta()) / duration;
        // Goes towards the end by at most one step. From 0.05 to 0 with a step of 0.1, the range
        // is -0.05 to 0.15 and the result exactly 0, so the comparison above can end the loop.
        time = std::clamp(goal.end, time - step, time + step);
    }
    // The loop leaves without posing the end, and does not run at all if the view is there
    // already.
    Pose(goal.state, goal.end);
    onFinished();
}

void ViewAnimator::Pose(const std::string& state, float normalizedTime) {
    m_lastNormalized = normalizedTime;
    m_config.m_animator->Play(state, normalizedTime);
    m_config.m_animator->Update(0);
}

}  // namespace game
