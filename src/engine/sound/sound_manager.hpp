#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/job.hpp"
#include "engine/base/ref.hpp"
#include "engine/sound/sound_entry.hpp"

namespace engine {

class Speaker;
struct SoundClip;

/// A sound that has been started. A Ref to it reads as empty once it has ended or been stopped.
class PlayingSound : public Tracked {
public:
    PlayingSound(const SoundEntry& entry, const Owner& owner);

    const std::string clip;
    const SoundGroup group;
    float volume;
    const float pitch;
    bool loop;

    void Stop() { SetLife(Life::Gone); }
    /// The volume with the group's applied.
    float Gain() const;

private:
    friend class SoundManager;

    Owner m_owner;
    const SoundClip* m_samples = nullptr;
    std::uint64_t m_voice = 0;  ///< 0 until the speaker has been told of it.
    double m_seconds = 0;       ///< Into the clip.
};

/// Plays sounds, in real time and across scenes. What it reports follows the engine's clock and never the device, so a
/// run is the same whether or not it is heard.
class SoundManager {
public:
    SoundManager();
    ~SoundManager();

    /// The sound stops with its owner, so give a looping one an owner. An entry without a clip plays nothing and gives
    /// an empty Ref. Throws AssetError.
    static Ref<PlayingSound> Play(const SoundEntry& entry, const Owner& owner = Owner::None());
    /// The oldest first.
    static std::vector<Ref<PlayingSound>> Playing();
    static bool IsPlaying(const std::string& clip);

    // For the engine.
    /// Reads every clip on another thread, so that none has to be read in the middle of a fight. One that is played
    /// before it has been read is read then.
    void LoadAll();
    void OpenSpeaker();
    void Update();
    void SetPaused(bool paused);

private:
    using Clips = std::map<std::string, std::unique_ptr<SoundClip>>;

    const SoundClip& Clip(const std::string& name);
    void Advance(PlayingSound& sound);

    Clips m_clips;
    /// Filled by the job, and only looked at once it is done.
    std::shared_ptr<Clips> m_read;
    std::optional<Job> m_reading;
    std::unique_ptr<Speaker> m_speaker;
    std::vector<std::unique_ptr<PlayingSound>> m_sounds;
    std::uint64_t m_lastVoice = 0;
};

}  // namespace engine
