#include "engine/base/random.hpp"

#include <random>

#include "engine/base/math.hpp"
#include "engine/base/storage.hpp"

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out below.
struct Source {
    std::mt19937_64 generator;
};

}  // namespace

void Seed(std::uint64_t seed) {
    State<Source>().generator.seed(seed);
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(State<Source>().generator() % count));
}

float Value() {
    constexpr int kBits = 24;  // All that a float holds.
    return static_cast<float>(State<Source>().generator() >> (64 - kBits)) / ((1 << kBits) - 1);
}

}  // namespace engine::Random
