#pragma once

#include "core/prelude.hpp"

namespace game {

/// Pauses and slows game time. The physics step shrinks with the scale, so slow motion stays smooth.
/// It goes with its scene, and then leaves time running normally.
class TimeScaleController final : public Component {
public:
    float timeScaleOriginal = 1;
    float fixedDeltaTimeOriginal = 0.02f;  ///< Seconds, at scale 1.

    static TimeScaleController& Instance();

    bool timePausing() const { return m_timePausing; }
    /// Pauses don't nest.
    void PauseTime();
    void CancelPauseTime();

    /// During a pause, these change the scale that follows it.
    void ChangeTime(float timeScale);
    void ChangeTimeSmooth(float timeScale, float duration);
    void CancelChangeTime();

private:
    void OnDestroy() override;

    Routine ChangeSmoothly(float from, float to, float duration);
    void Apply(float timeScale, float fixedDeltaTime);

    float m_timeScaleBeforePause = 1;
    float m_fixedDeltaTimeBeforePause = 0.02f;
    bool m_timePausing = false;
    RoutineHandle m_routineChangeTimeSmooth;
};

}  // namespace game
