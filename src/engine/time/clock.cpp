#include "engine/time/clock.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/storage.hpp"
#include "engine/config.hpp"

namespace engine {
namespace {

// A stall longer than this is cut short instead of caught up.
constexpr double kLongestFrame = 0.1;
constexpr float kMostStepsInAFrame = 8;

using Seconds = std::chrono::duration<double>;

}  // namespace

Clock::Clock() : m_virtual(State<Config>().virtualClock), m_virtualStartUtc(State<Config>().virtualStartUtc) {}

int Clock::BeginFrame() {
    if (m_virtual) Advance(kFrame);
    const double frameStart = RealNow();
    const double elapsed = std::min(frameStart - m_lastFrameStart, kLongestFrame);
    m_lastFrameStart = frameStart;

    ++frameCount;
    realDelta = static_cast<float>(elapsed);
    delta = realDelta * scale;
    now = now + elapsed * scale;

    if (fixedStep <= 0) return 0;
    // Counted in steps, not seconds, so that changing the step's length neither skips nor bunches steps.
    const float due = std::min(m_stepProgress + delta / fixedStep, kMostStepsInAFrame);
    m_stepProgress = due - std::floor(due);
    return static_cast<int>(due);
}

double Clock::RealNow() const {
    if (m_virtual) return Seconds(std::chrono::nanoseconds(m_virtualNanoseconds)).count();
    return Seconds(std::chrono::steady_clock::now() - m_start).count();
}

double Clock::UtcNow() const {
    if (m_virtual) return m_virtualStartUtc + RealNow();
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
