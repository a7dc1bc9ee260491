#pragma once

#include <optional>

#include "core/prelude.hpp"
#include "engine/sound/sound_manager.hpp"

namespace game {

/// Keeps one looping track playing across scenes, at the mixer's music volume. Its fades run in real time.
class BackgroundMusicController final : public Component {
public:
    float m_fadeDuration = 2;  ///< Seconds.
    bool m_useSoundStart = true;
    engine::SoundEntry m_soundStart;

    static Ref<BackgroundMusicController> Instance();

    void FadeStop(float delay) { FadeStop(m_fadeDuration, delay); }
    /// False, with a line in the log, if there is no track or another is still fading out.
    bool FadeStop(float duration, float delay);

    void FadePlay(const engine::SoundEntry& soundData, float delay) { FadePlay(soundData, m_fadeDuration, delay); }
    /// The old track begins to fade out after `duration`.
    void FadePlay(const engine::SoundEntry& soundData, float duration, float delay);

private:
    using Track = Ref<engine::PlayingSound>;

    void OnCreate() override;
    void OnStart() override;

    Track PlayTrack(engine::SoundEntry entry);

    Track m_currentSoundFadingStop;
    std::optional<Track> m_currentSoundPlaying;  ///< An empty Ref in it is a track that someone else has stopped.
};

}  // namespace game
