/*
 * Plays one looping track and fades it by tweens on its volume. m_currentSoundPlaying is the track
 * in charge; FadeStop moves it to m_currentSoundFadingStop, and while that Ref is set further
 * calls are refused. FadePlay first sends the old track off and then starts the new one.
 */
#include "ui/music/background_music_controller.hpp"

#include "core/single_instance.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

using engine::PlayingSound;
using engine::Tween;

/// Of two fades of one track, the later one has the last word in each frame.
Tween Fade(PlayingSound& track, float volume, float duration, float delay) {
    return Tween::To(
               track, [&track] { return track.volume; }, [&track](float now) { track.volume = now; }, volume, duration)
        .SetDelay(delay)
        .SetRealTime();
}

void FadeOut(PlayingSound& track, float duration, float delay) {
    Fade(track, 0, duration, delay).OnComplete({&track, &PlayingSound::Stop});
}

}  // namespace

Ref<BackgroundMusicController> BackgroundMusicController::Instance() {
    return SingleInstance<BackgroundMusicController>::Get();
}

void BackgroundMusicController::OnCreate() {
    SingleInstance<BackgroundMusicController>::Claim(*this, Lifetime::Application,
                                                     "Chỉ nên có một MusicBackgroundController ---> Xóa");
}

void BackgroundMusicController::OnStart() {
    // A track that was asked for before the first frame would otherwise be forgotten, and play for ever.
    if (m_useSoundStart && !m_currentSoundPlaying) PlayTrack(m_soundStart);
}

bool BackgroundMusicController::FadeStop(float duration, float delay) {
    if (m_currentSoundFadingStop) {
        Log::Info("<color=red>Đang Fade Stop cái khác</color>");
        return false;
    }
    // The track is given up here even if the call fails further down. No value means that nothing
    // was in charge, while an empty Ref is caught below.
    const std::optional<Track> playing = std::exchange(m_currentSoundPlaying, std::nullopt);
    if (!playing) {
        Log::Info("<color=red>Không có gì để Fade stop</color>");
        return false;
    }
    m_currentSoundFadingStop = *playing;
    if (!m_currentSoundFadingStop) {
        Log::Error("<color=red>Nguồn âm thanh của bản nhạc đang phát bị mất bất thường</color>");
        return false;
    }
    FadeOut(*m_currentSoundFadingStop, duration, delay);
    return true;
}

void BackgroundMusicController::FadePlay(const engine::SoundEntry& soundData, float duration, float delay) {
    if (m_currentSoundPlaying) {
        // Copied first, because FadeStop may empty the member and PlayTrack overwrites it.
        const Track old = *m_currentSoundPlaying;
        // Even while another track is fading out, this one has to end.
        if (!FadeStop(m_fadeDuration, duration) && old) FadeOut(*old, m_fadeDuration, duration);
    }
    // The exchange silences the track and passes its former volume on as the target: one that
    // starts at 0.8 drops to 0 and climbs back to 0.8. It already runs, unheard, during the delay.
    if (const Track track = PlayTrack(soundData)) Fade(*track, std::exchange(track->volume, 0), duration, delay);
}

BackgroundMusicController::Track BackgroundMusicController::PlayTrack(engine::SoundEntry entry) {
    // The entry is a copy, so the caller's data keeps its own group and loop setting.
    entry.group = engine::SoundGroup::Music;
    entry.loop = true;
    const Track track = engine::SoundManager::Play(entry, this);
    m_currentSoundPlaying = track ? std::optional(track) : std::nullopt;
    return track;
}

}  // namespace game
