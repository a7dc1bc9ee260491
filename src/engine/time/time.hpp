#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A date and time of day, in no particular time zone.
using DateTime = std::chrono::local_seconds;

/// The engine's clock, in seconds. Any thread may read Now, RealNow, UtcNow and LocalNow.
namespace Time {

/// Game time at the start of this frame. It follows the time scale.
double Now();
/// The game time that this frame covers; inside a physics step, the step.
float Delta();

/// Since start-up, whatever the time scale. It moves during a frame.
double RealNow();
float RealDelta();

/// Since 1970.
double UtcNow();
DateTime LocalNow();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The game time between physics steps. With 0 there are none.
float FixedStep();
void SetFixedStep(float step);

}  // namespace Time
}  // namespace engine
