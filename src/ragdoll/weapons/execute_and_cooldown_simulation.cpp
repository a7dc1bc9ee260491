/*
 * Runs a skill through execution and cooldown on a clock made of the steps passed to Advance, and
 * reports progress and phase changes through events. The first timer keeps an explicit status and
 * spends a step on leaving each phase. The second derives its phase from stored times and uses the
 * last reported progress to notice that a phase has ended.
 */
#include "ragdoll/weapons/execute_and_cooldown_simulation.hpp"

namespace game {

bool ExecuteAndCooldownSimulation::StartExecute() {
    if (!CanExecute()) return false;
    m_status = Status::Executing;
    m_timeStartExecute = m_mainTime;
    onStartExecute.Invoke();
    onExecuteProgressChanged.Invoke(0);
    return true;
}

void ExecuteAndCooldownSimulation::Advance(float timeStep) {
    m_mainTime += timeStep;
    switch (m_status) {
        case Status::None:
            break;
        case Status::Executing:
            AdvanceExecution();
            break;
        case Status::ExecuteEnd:
            m_status = Status::Cooldowning;
            onStartCooldown.Invoke();
            // A listener may have moved the timer on, for instance by calling Advance, so the
            // status is checked again.
            if (m_status == Status::Cooldowning) AdvanceCoolDown();
            break;
        case Status::Cooldowning:
            AdvanceCoolDown();
            break;
        case Status::CooldownEnd:
            // Idle comes one step after the cooldown's end. Started at 0 with a duration of 2 and
            // a coolDown of 5, it can restart on the step after the one that reaches 7.
            m_status = Status::None;
            break;
    }
}

void ExecuteAndCooldownSimulation::AdvanceExecution() {
    if (m_mainTime < timeEndExecute()) return onExecuteProgressChanged.Invoke(GetExecuteProgress());
    onExecuteProgressChanged.Invoke(1);
    onEndExecute.Invoke();
    // Set after the event, so a listener that calls StartExecute is still refused.
    m_status = Status::ExecuteEnd;
}

void ExecuteAndCooldownSimulation::AdvanceCoolDown() {
    if (m_mainTime < timeEndCoolDown()) return onCoolDownProgressChanged.Invoke(GetCoolDownProgress());
    onCoolDownProgressChanged.Invoke(1);
    onEndCoolDown.Invoke();
    m_status = Status::CooldownEnd;
}

bool ExecuteAndCooldownSimulationV2::StartExecute() {
    if (IsExecuting() || IsCoolDown()) return false;
    // Anything but 1 arms the end branch in Advance, so even a zero duration gets its end events.
    m_lastExecuteProgress = 0;
    m_timeStartExecute = m_mainTime;
    onStartExecute.Invoke();
    return true;
}

void ExecuteAndCooldownSimulationV2::Advance(float timeStep) {
    m_mainTime += timeStep;
    if (IsExecuting()) {
        onExecuteProgressChanged.Invoke(m_lastExecuteProgress = GetExecuteProgress());
    } else if (m_lastExecuteProgress != 1) {
        // The cooldown counts from the step that noticed the end, not from start plus duration as
        // in the other timer.
        m_timeEndExecute = m_mainTime;
        onExecuteProgressChanged.Invoke(m_lastExecuteProgress = 1);
        onEndExecute.Invoke();
        onStartCooldown.Invoke();
        return;
    }

    if (IsCoolDown()) {
        onCoolDownProgressChanged.Invoke(m_lastCoolDownProgress = GetCoolDownProgress());
    } else if (m_lastCoolDownProgress != 1) {
        onCoolDownProgressChanged.Invoke(m_lastCoolDownProgress = 1);
        onEndCoolDown.Invoke();
    }
}

}  // namespace game
