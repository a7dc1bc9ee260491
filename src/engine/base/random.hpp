#pragma once

#include <cstdint>

/// The one seeded source of chance. Main thread only, and never while drawing: a run repeats whether or not it is seen.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// Both bounds can come.
float Range(float min, float max);

/// `max` never comes, unless the range is empty: then the answer is `min`.
int Range(int min, int max);

/// 0 to 1, both included.
float Value();

}  // namespace engine::Random
