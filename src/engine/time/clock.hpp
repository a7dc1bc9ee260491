#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// The state behind Time. Only the frame loop and tests touch it.
class Clock {
public:
    static constexpr std::chrono::nanoseconds kFrame{16'666'667};

    Clock();

    /// Moves on to the next frame, and returns the number of physics steps that it holds.
    int BeginFrame();

    /// Lets virtual real time pass without a frame.
    void Advance(std::chrono::nanoseconds time) { m_virtualNanoseconds += time.count(); }
    /// Sets the virtual calendar, leaving all other times as they are.
    void SetUtc(double seconds) { m_virtualStartUtc = seconds - RealNow(); }

    bool IsVirtual() const { return m_virtual; }
    double RealNow() const;
    double UtcNow() const;
    /// How far this frame lies between the last physics step and the next, in 0..1.
    float StepProgress() const { return m_stepProgress; }

    std::atomic<double> now = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;

private:
    const bool m_virtual;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<std::int64_t> m_virtualNanoseconds = 0;
    std::atomic<double> m_virtualStartUtc;
    double m_lastFrameStart = 0;
    float m_stepProgress = 0;
};

}  // namespace engine
