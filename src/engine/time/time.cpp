#include "engine/time/time.hpp"

#include <algorithm>
#include <ctime>

#include "engine/base/storage.hpp"
#include "engine/time/clock.hpp"

namespace engine::Time {

double Now() {
    return State<Clock>().now;
}

float Delta() {
    const Clock& clock = State<Clock>();
    return clock.inPhysicsStep ? clock.fixedStep : clock.delta;
}

double RealNow() {
    return State<Clock>().RealNow();
}

float RealDelta() {
    return State<Clock>().realDelta;
}

double UtcNow() {
    return State<Clock>().UtcNow();
}

DateTime LocalNow() {
    const auto utc = static_cast<std::time_t>(UtcNow());
    std::tm local{};
    localtime_r(&utc, &local);
    return DateTime(std::chrono::seconds(utc + local.tm_gmtoff));
}

std::int64_t FrameCount() {
    return State<Clock>().frameCount;
}

float Scale() {
    return State<Clock>().scale;
}

void SetScale(float scale) {
    State<Clock>().scale = std::max(0.0f, scale);
}

float FixedStep() {
    return State<Clock>().fixedStep;
}

void SetFixedStep(float step) {
    State<Clock>().fixedStep = std::max(0.0f, step);
}

}  // namespace engine::Time
