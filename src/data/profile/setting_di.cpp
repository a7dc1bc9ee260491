/*
 * Stores the player's settings and, in separate steps, puts them into effect. SetLanguage only
 * stores the code; LoadSettingLanguage passes it on to LanguageManager. Likewise, a saved volume
 * reaches the mixer through LoadSettingSound.
 */
#include "data/profile/setting_di.hpp"

#include "core/util/audio_mixer_extension.hpp"
#include "data/store/document.hpp"
#include "engine/application.hpp"
#include "ui/language/language_manager.hpp"

namespace game {

GAME_RECORD_FIELDS(SettingDM, musicVolume, sfxVolume, uiVolume, language)

namespace SettingDI {

SettingDM Load() {
    return Document::Load<SettingDM>();
}

void Save(const SettingDM& record) {
    Document::Save(record);
}

bool HasLanguage() {
    return !Load().language.empty();
}

void SetLanguage(const std::string& code) {
    Document::Change<SettingDM>([&](SettingDM& settings) { settings.language = code; });
}

void LoadSettingSound(engine::AudioMixer& mixer) {
    const SettingDM settings = Load();
    AudioMixerExtension::SetVolume(mixer, kMusic, settings.musicVolume);
    AudioMixerExtension::SetVolume(mixer, kSfx, settings.sfxVolume);
    AudioMixerExtension::SetVolume(mixer, kUi, settings.uiVolume);
}

void LoadSettingLanguage() {
    // Without a stored language the current one stays.
    if (!HasLanguage()) return Log::Info("<color=red>Chưa có language</color>");
    LanguageManager::ChangeLanguage(Load().language);
}

void LoadSettingFPS() {
    // A fixed rate: no stored setting is read.
    engine::Application::SetTargetFrameRate(60);
}

}  // namespace SettingDI
}  // namespace game
