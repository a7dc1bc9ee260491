#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

/// Mono sound, with full scale at 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Makes the sum longer if it has to.
inline void Add(Samples& sum, const Samples& part, std::size_t offset, double gain) {
    if (sum.size() < offset + part.size()) sum.resize(offset + part.size());
    for (std::size_t i = 0; i < part.size(); ++i) sum[offset + i] += static_cast<float>(part[i] * gain);
}

}  // namespace synth
