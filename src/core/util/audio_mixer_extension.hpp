/*
 * Maps volumes above 0 linearly onto -30 to 0 decibels, with a separate, lower level for silence.
 */
#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/sound/audio_mixer.hpp"

/// Between volumes in 0..1 and the mixer's decibels.
namespace game::AudioMixerExtension {

inline constexpr float kSilent = -80;
inline constexpr float kQuietest = -30;

inline void SetVolume(engine::AudioMixer& mixer, const std::string& name, float volume) {
    // 0.5 gives -15 decibels, while 0 gives -80 rather than -30.
    mixer.SetFloat(name, volume > 0 ? engine::Lerp(kQuietest, 0.0f, volume) : kSilent);
}

inline float GetVolume(const engine::AudioMixer& mixer, const std::string& name) {
    // A parameter without a value counts as 0 decibels, so as volume 1.
    const float decibels = mixer.GetFloat(name).value_or(0);
    return decibels <= kQuietest ? 0 : (decibels - kQuietest) / -kQuietest;
}

}  // namespace game::AudioMixerExtension
