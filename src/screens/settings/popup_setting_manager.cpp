/*
 * Ties two sliders to the volumes of the audio mixer and carries these to and from the stored
 * settings. Opening loads the settings into the sliders, moving a slider changes the mixer at
 * once, and closing reads the mixer back and saves it with the current language. What gets stored
 * therefore comes from the mixer, not from the sliders.
 */
#include "screens/settings/popup_setting_manager.hpp"

#include "core/util/audio_mixer_extension.hpp"
#include "data/profile/setting_di.hpp"
#include "engine/config.hpp"
#include "ui/language/language_manager.hpp"

namespace game {

using AudioMixerExtension::GetVolume;
using AudioMixerExtension::SetVolume;

void PopupSettingManager::OnCreate() {
    viewAnim->ViewEvent().OnOpen.Add(this, &PopupSettingManager::OnPopupOpen);
    viewAnim->ViewEvent().OnClose.Add(this, &PopupSettingManager::OnPopupClose);
    m_sliderAmThanh->onValueChanged.Add(this, &PopupSettingManager::OnSilderAmThanhChanged);
    m_sliderNhacNen->onValueChanged.Add(this, &PopupSettingManager::OnSilderNhacNenChanged);
}

void PopupSettingManager::OnStart() {
    m_textVersion->SetParameter(State<engine::Config>().version);
}

void PopupSettingManager::OnPopupOpen() {
    const SettingDM setting = SettingDI::Load();
    if (setting.language.empty()) Log::Info("Current Language: " + LanguageManager::CurrentLanguage());
    m_sliderAmThanh->SetValue(setting.uiVolume);
    m_sliderNhacNen->SetValue(setting.musicVolume);
}

void PopupSettingManager::OnPopupClose() const {
    const auto& mixer = State<engine::AudioMixer>();
    // Loading first keeps whatever else the stored settings hold, as only the fields set below are
    // replaced.
    SettingDM setting = SettingDI::Load();
    setting.musicVolume = GetVolume(mixer, m_musicName);
    setting.uiVolume = GetVolume(mixer, m_uiName);
    setting.sfxVolume = GetVolume(mixer, m_sfxName);
    setting.language = LanguageManager::CurrentLanguage();
    SettingDI::Save(setting);
}

void PopupSettingManager::OnSilderAmThanhChanged(float volume) const {
    // One slider drives both parameters, while OnPopupOpen sets it from uiVolume alone.
    SetVolume(State<engine::AudioMixer>(), m_sfxName, volume);
    SetVolume(State<engine::AudioMixer>(), m_uiName, volume);
}

void PopupSettingManager::OnSilderNhacNenChanged(float volume) const {
    SetVolume(State<engine::AudioMixer>(), m_musicName, volume);
}

}  // namespace game
