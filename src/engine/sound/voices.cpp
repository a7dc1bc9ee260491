#include "engine/sound/voices.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullScale = 32768;
constexpr float kCeiling = 0.95f;
// Changes of gain for each sample: a voice's takes at most 10 ms, and the limiter lets go in about 0.1 s.
constexpr float kGlide = 100.0f / SoundClip::kSampleRate;
constexpr float kLimiterRecovery = 10.0f / SoundClip::kSampleRate;
/// More of one clip at a time would only drown the others, so the oldest gives way.
constexpr int kMostCopies = 3;

}  // namespace

void Voices::Start(Id id, const SoundClip& clip, float pitch, float gain, bool loop) {
    const std::lock_guard lock(m_mutex);
    const auto isCopy = [&](const Voice& voice) { return voice.clip == &clip && !voice.loop && !voice.stopping; };
    if (std::ranges::count_if(m_voices, isCopy) >= kMostCopies) std::ranges::find_if(m_voices, isCopy)->stopping = true;
    m_voices.push_back({id, &clip, pitch, gain, loop});
}

void Voices::Change(Id id, float gain, bool loop) {
    const std::lock_guard lock(m_mutex);
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    if (voice == m_voices.end()) return;
    voice->gain = gain;
    voice->loop = loop;
}

void Voices::Stop(Id id) {
    const std::lock_guard lock(m_mutex);
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    if (voice != m_voices.end()) voice->stopping = true;
}

void Voices::SetPaused(bool paused) {
    const std::lock_guard lock(m_mutex);
    m_paused = paused;
}

void Voices::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(m_mutex);
    if (m_paused) return;
    for (Voice& voice : m_voices) voice.AddTo(output);
    std::erase_if(m_voices, [](const Voice& voice) { return voice.HasEnded(); });
    Limit(output);
}

void Voices::Limit(std::span<float> output) {
    for (float& sample : output) {
        m_limiterGain += (1 - m_limiterGain) * kLimiterRecovery;
        if (std::abs(sample) * m_limiterGain > kCeiling) m_limiterGain = kCeiling / std::abs(sample);
        sample *= m_limiterGain;
    }
}

void Voices::Voice::AddTo(std::span<float> output) {
    const std::vector<std::int16_t>& samples = clip->samples;
    const auto length = static_cast<double>(samples.size());
    for (float& sum : output) {
        if (HasEnded()) return;
        if (position >= length) position = std::fmod(position, length);
        const auto index = static_cast<std::size_t>(position);
        const float next = static_cast<float>(index + 1 < samples.size() ? samples[index + 1]
                                              : loop                     ? samples.front()
                                                                         : 0);
        const float sample = std::lerp(static_cast<float>(samples[index]), next,
                                       static_cast<float>(position - static_cast<double>(index)));
        heardGain += std::clamp((stopping ? 0 : gain) - heardGain, -kGlide, kGlide);
        sum += sample / kFullScale * heardGain;
        position += pitch;
    }
}

bool Voices::Voice::HasEnded() const {
    if (stopping && (heardGain == 0 || position == 0)) return true;
    return !loop && position >= static_cast<double>(clip->samples.size());
}

}  // namespace engine
