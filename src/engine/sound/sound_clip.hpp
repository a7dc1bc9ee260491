#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The samples of one sound, as the build made them from its recipe: mono, at kSampleRate.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    /// Throws AssetError.
    static SoundClip Load(const std::string& name);
    static std::vector<std::string> AllNames();

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

    std::vector<std::int16_t> samples;
};

}  // namespace engine
