/*
 * Changes to the time scale and physics step go through Apply, which writes them to the engine
 * while time runs and to a saved pair during a pause. Ending the pause applies that pair.
 * m_timePausing picks the target, so it must be set or cleared before Apply is called.
 */
#include "core/time_scale_controller.hpp"

#include "core/single_instance.hpp"

namespace game {

TimeScaleController& TimeScaleController::Instance() {
    return SingleInstance<TimeScaleController>::GetOrCreate("Time Scale Controller", Lifetime::Scene);
}

void TimeScaleController::PauseTime() {
    if (m_timePausing) return Log::Info("<color=red>Đang pause time rồi</color>");
    m_timePausing = true;
    // With the flag already set, this saves the current values instead of writing them.
    Apply(Time::Scale(), Time::FixedStep());
    Time::SetScale(0);
}

void TimeScaleController::CancelPauseTime() {
    if (!m_timePausing) return Log::Info("<color=red>Không đang pause time</color>");
    m_timePausing = false;
    Apply(m_timeScaleBeforePause, m_fixedDeltaTimeBeforePause);
}

void TimeScaleController::ChangeTime(float timeScale) {
    // With a step of 0.02 at scale 1, a scale of 0.5 gives a step of 0.01.
    Apply(timeScale, fixedDeltaTimeOriginal * timeScale);
}

void TimeScaleController::ChangeTimeSmooth(float timeScale, float duration) {
    m_routineChangeTimeSmooth.Stop();
    // During a pause the engine's scale is 0, so the saved one is the true start.
    const float from = m_timePausing ? m_timeScaleBeforePause : Time::Scale();
    m_routineChangeTimeSmooth = StartRoutine(ChangeSmoothly(from, timeScale, duration));
}

void TimeScaleController::CancelChangeTime() {
    m_routineChangeTimeSmooth.Stop();
    Apply(timeScaleOriginal, fixedDeltaTimeOriginal);
}

void TimeScaleController::OnDestroy() {
    // Otherwise the reset would only reach the saved pair, and time would stay stopped.
    m_timePausing = false;
    CancelChangeTime();
}

Routine TimeScaleController::ChangeSmoothly(float from, float to, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Read before the wait, so that a frame begun in a pause doesn't advance the change.
        const bool running = !m_timePausing;
        if (running) ChangeTime(engine::Lerp(from, to, elapsed / duration));
        co_await engine::EndOfFrame();
        if (running) elapsed += Time::RealDelta();
    }
    // Lands exactly on the target; a duration of 0 comes here at once, without a wait.
    ChangeTime(to);
}

void TimeScaleController::Apply(float timeScale, float fixedDeltaTime) {
    if (m_timePausing) {
        m_timeScaleBeforePause = timeScale;
        m_fixedDeltaTimeBeforePause = fixedDeltaTime;
    } else {
        Time::SetScale(timeScale);
        Time::SetFixedStep(fixedDeltaTime);
    }
}

}  // namespace game
