/*
 * Keeps the list of playing sounds and drives their voices on the speaker. Play only adds a sound;
 * the next Update starts its voice, and later ones move its clock, pass on its gain and drop it
 * when it is gone, its owner is dead or its time is up. The clock is kept here, so sounds also run
 * their course with no speaker open.
 */
#include "engine/sound/sound_manager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/storage.hpp"
#include "engine/sound/audio_mixer.hpp"
#include "engine/sound/speaker.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr float kMutedDecibels = -80;
constexpr float kLowestPitch = 0.05f;

float GroupGain(SoundGroup group) {
    const char* parameter = group == SoundGroup::Music ? "Music" : group == SoundGroup::Sfx ? "SFX" : "UI";
    const float decibels = State<AudioMixer>().GetFloat(parameter).value_or(0);
    // Turns decibels into a factor: 0 gives 1 and -20 gives 0.1. At -80 or below the group is
    // fully silent.
    return decibels <= kMutedDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

// Volume and pitch are drawn once for each play. The lowest pitch keeps the clock moving forward,
// so a sound without a loop comes to its end.
PlayingSound::PlayingSound(const SoundEntry& entry, const Owner& owner)
    : clip(entry.clip),
      group(entry.group),
      volume(entry.volume.Draw()),
      pitch(std::max(kLowestPitch, entry.pitch.Draw())),
      loop(entry.loop),
      m_owner(owner) {}

float PlayingSound::Gain() const {
    return std::clamp(volume, 0.0f, 1.0f) * GroupGain(group);
}

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

Ref<PlayingSound> SoundManager::Play(const SoundEntry& entry, const Owner& owner) {
    if (entry.clip.empty()) return nullptr;
    SoundManager& self = State<SoundManager>();
    // Fetched before the sound is added, so a clip that can't be read throws without leaving a
    // sound that has no samples.
    const SoundClip& samples = self.Clip(entry.clip);
    PlayingSound& sound = *self.m_sounds.emplace_back(std::make_unique<PlayingSound>(entry, owner));
    sound.m_samples = &samples;
    return sound;
}

std::vector<Ref<PlayingSound>> SoundManager::Playing() {
    std::vector<Ref<PlayingSound>> playing;
    for (const auto& sound : State<SoundManager>().m_sounds) {
        // Gone sounds stay in the list until the next Update, so they are skipped here.
        if (!sound->IsGone()) playing.emplace_back(*sound);
    }
    return playing;
}

bool SoundManager::IsPlaying(const std::string& clip) {
    return std::ranges::any_of(Playing(), [&](const Ref<PlayingSound>& sound) { return sound->clip == clip; });
}

void SoundManager::LoadAll() {
    // The reading shares this map and fills it apart from m_clips, which Clip alone changes.
    m_read = std::make_shared<Clips>();
    // It stops at a clip that can't be read, which then fails where it is played.
    m_reading.emplace([read = m_read] {
        for (const std::string& name : SoundClip::AllNames()) {
            (*read)[name] = std::make_unique<SoundClip>(SoundClip::Load(name));
        }
    });
    m_reading->Start();
}

void SoundManager::OpenSpeaker() {
    m_speaker = Speaker::Open();
}

void SoundManager::Update() {
    std::erase_if(m_sounds, [this](const std::unique_ptr<PlayingSound>& sound) {
        if (sound->IsGone() || !sound->m_owner.IsAlive()) {
            if (m_speaker) m_speaker->voices.Stop(sound->m_voice);
            return true;
        }
        Advance(*sound);
        // The device runs a little behind, so its voice is left to end by itself.
        return !sound->loop && sound->m_seconds >= sound->m_samples->Seconds();
    });
}

void SoundManager::Advance(PlayingSound& sound) {
    // A sound starts only at the end of its frame, so that it is never heard before its caller has set it up.
    if (sound.m_voice == 0) {
        // 0 marks a sound not yet started, so the number is raised before use.
        sound.m_voice = ++m_lastVoice;
        if (m_speaker) m_speaker->voices.Start(sound.m_voice, *sound.m_samples, sound.pitch, sound.Gain(), sound.loop);
        return;
    }
    // Follows real time, scaled by pitch: a clip of 2 seconds at pitch 2 ends after 1.
    sound.m_seconds += Time::RealDelta() * sound.pitch;
    if (sound.loop) sound.m_seconds = std::fmod(sound.m_seconds, sound.m_samples->Seconds());
    // The gain is worked out afresh, so mixer changes reach sounds already playing.
    if (m_speaker) m_speaker->voices.Change(sound.m_voice, sound.Gain(), sound.loop);
}

void SoundManager::SetPaused(bool paused) {
    if (m_speaker) m_speaker->voices.SetPaused(paused);
}

const SoundClip& SoundManager::Clip(const std::string& name) {
    // Takes over the clips read ahead, once they are all done; until then a clip that is needed is
    // read below.
    if (m_reading && m_reading->IsDone()) {
        m_reading.reset();
        const std::shared_ptr<Clips> read = std::exchange(m_read, nullptr);
        // Those already read here may be playing, and stay.
        for (auto& [readName, clip] : *read) m_clips.try_emplace(readName, std::move(clip));
    }
    std::unique_ptr<SoundClip>& clip = m_clips[name];
    // If Load throws, the entry stays null and the next request tries again.
    if (!clip) clip = std::make_unique<SoundClip>(SoundClip::Load(name));
    return *clip;
}

}  // namespace engine
