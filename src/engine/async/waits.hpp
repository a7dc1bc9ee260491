#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/async/routine.hpp"
#include "engine/time/time.hpp"

// What a routine can co_await, besides other routines, tweens, jobs and tokens.
namespace engine {

class Frames {
public:
    explicit Frames(int count) : m_due(Time::FrameCount() + count) {}
    bool keepWaiting() const { return Time::FrameCount() < m_due; }

private:
    std::int64_t m_due;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// Seconds on one of the clocks, and at least until the next frame.
template <double (*ReadClock)()>
class ClockWait {
public:
    explicit ClockWait(double seconds) : m_due(ReadClock() + seconds) {}
    bool keepWaiting() const { return m_nextFrame.keepWaiting() || ReadClock() < m_due - kSlack; }

private:
    /// Lets 0.1f, which is a little more than a tenth, end after six frames and not seven.
    static constexpr double kSlack = 1e-6;

    Frames m_nextFrame = NextFrame();
    double m_due;
};

using Seconds = ClockWait<Time::Now>;
using RealSeconds = ClockWait<Time::RealNow>;

/// The next time the frame passes the given point.
template <ResumePoint Point>
struct PointWait {
    static constexpr ResumePoint kResumePoint = Point;
    bool keepWaiting() const { return false; }
};

using EndOfFrame = PointWait<ResumePoint::EndOfFrame>;
using PhysicsStep = PointWait<ResumePoint::AfterPhysicsStep>;

class Until {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool keepWaiting() const { return !m_condition(); }

private:
    std::function<bool()> m_condition;
};

inline Routine EndsOfFrames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await EndOfFrame();
}

}  // namespace engine
