#pragma once

#include "core/prelude.hpp"

namespace game {

/// What the two skill timers share. A timer has no clock but the sum of the steps that its owner gives it.
class SkillTimerBase {
public:
    float coolDown = 0;         ///< Seconds after the execution.
    float executeDuration = 0;  ///< Seconds.
    Event<> onStartExecute;
    Event<> onEndExecute;
    Event<> onStartCooldown;
    Event<> onEndCoolDown;
    Event<float> onCoolDownProgressChanged;
    Event<float> onExecuteProgressChanged;

    float GetExecuteProgress() const { return Progress(m_timeStartExecute, executeDuration); }

protected:
    float Progress(double start, float duration) const {
        return duration > 0 ? engine::Clamp01(static_cast<float>(m_mainTime - start) / duration) : 1;
    }

    double m_timeStartExecute = -999;
    double m_mainTime = 0;
};

/// The timer of a weapon's skill: it executes, cools down, and only then can be started again.
class ExecuteAndCooldownSimulation : public SkillTimerBase {
public:
    enum class Status { None, Executing, ExecuteEnd, Cooldowning, CooldownEnd };

    /// False, and nothing happens, unless it is idle.
    bool StartExecute();
    void Advance(float timeStep);

    Status status() const { return m_status; }
    bool CanExecute() const { return m_status == Status::None; }
    bool IsExecuting() const { return m_status == Status::Executing || m_status == Status::ExecuteEnd; }
    bool IsCoolDown() const { return m_status == Status::Cooldowning || m_status == Status::CooldownEnd; }
    float GetCoolDownProgress() const { return Progress(timeEndExecute(), coolDown); }

private:
    double timeEndExecute() const { return m_timeStartExecute + executeDuration; }
    double timeEndCoolDown() const { return timeEndExecute() + coolDown; }

    void AdvanceExecution();
    void AdvanceCoolDown();

    Status m_status = Status::None;
};

/// The same events from comparing times, with no steps spent between the phases.
class ExecuteAndCooldownSimulationV2 : public SkillTimerBase {
public:
    bool StartExecute();
    void Advance(float timeStep);

    bool IsExecuting() const { return m_mainTime - m_timeStartExecute < executeDuration; }
    bool IsCoolDown() const { return m_mainTime - m_timeEndExecute < coolDown; }
    float GetCoolDownProgress() const { return Progress(m_timeEndExecute, coolDown); }

private:
    double m_timeEndExecute = -999;
    float m_lastExecuteProgress = 1;
    float m_lastCoolDownProgress = 1;
};

}  // namespace game
