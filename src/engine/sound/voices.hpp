#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound/sound_clip.hpp"

namespace engine {

/// Adds up the clips that are sounding. SDL_mixer's own channels can't change pitch, step their volume audibly, and
/// clip when several are loud at once. The main thread steers, and the device's thread calls Render.
class Voices {
public:
    using Id = std::uint64_t;

    /// The clip must outlive this object.
    void Start(Id id, const SoundClip& clip, float pitch, float gain, bool loop);
    /// These two do nothing if the voice has ended.
    void Change(Id id, float gain, bool loop);
    void Stop(Id id);
    void SetPaused(bool paused);

    /// Fills a buffer of mono samples, none of them beyond 1.
    void Render(std::span<float> output);

private:
    struct Voice {
        Id id;
        const SoundClip* clip;
        float pitch;
        float gain;
        bool loop;
        float heardGain = gain;  ///< Glides to `gain`, since a jump would click.
        double position = 0;
        bool stopping = false;

        void AddTo(std::span<float> output);
        bool HasEnded() const;
    };

    void Limit(std::span<float> output);

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    float m_limiterGain = 1;
    bool m_paused = false;
};

}  // namespace engine
