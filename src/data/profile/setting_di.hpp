#pragma once

#include <string>

#include "engine/sound/audio_mixer.hpp"

namespace game {

/// Volumes are in 0..1.
struct SettingDM {
    static constexpr const char* kPath = "Setting";

    float musicVolume = 1;
    float sfxVolume = 1;
    float uiVolume = 1;
    std::string language;  ///< Empty until the player chooses one.
};

/// The stored settings.
namespace SettingDI {

// The mixer's parameters.
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSfx = "SFX";
inline constexpr const char* kUi = "UI";

SettingDM Load();
void Save(const SettingDM& record);

bool HasLanguage();
void SetLanguage(const std::string& code);

/// These put the stored settings into effect.
void LoadSettingSound(engine::AudioMixer& mixer);
void LoadSettingLanguage();
void LoadSettingFPS();

}  // namespace SettingDI
}  // namespace game
