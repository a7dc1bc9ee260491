/*
 * Shows the stored sound setting as two icons when the popup opens, and lets two buttons flip it.
 * A press loads the setting afresh, changes it, updates icon and mixer, and saves, so no copy is
 * held between presses that could go stale. The version text is filled in separately, at start.
 */
#include "screens/settings/popup_setting_simple.hpp"

#include "core/util/audio_mixer_extension.hpp"
#include "data/profile/setting_di.hpp"
#include "engine/config.hpp"
#include "services/bundle_version_code_utility.hpp"

namespace game {
namespace {

// Any positive volume counts as on: 0.4 becomes 0, and the next press gives 1, not 0.4.
float Switched(float volume) {
    return volume > 0 ? 0 : 1;
}

void SetVolume(const std::string& parameter, float volume) {
    AudioMixerExtension::SetVolume(State<engine::AudioMixer>(), parameter, volume);
}

}  // namespace

void PopupSettingSimple::OnCreate() {
    // Taken before SetImageMusicState can put the off sprite on the image, since the image is the
    // only source of the "on" one.
    m_iconMusicOn = imageMusic->sprite;
    m_iconSfxOn = imageSFX->sprite;
    viewAnimAttached->ViewEvent().OnOpen.Add(this, &PopupSettingSimple::OnViewAnimOpen);
    buttonMusic->onClick.Add(this, &PopupSettingSimple::ButtonMusic_OnClick);
    buttonSFX->onClick.Add(this, &PopupSettingSimple::ButtonSFX_OnClick);
}

void PopupSettingSimple::UpdateTextVersion() {
    textVersion->SetText(
        fmt::format("Version: {0} - b{1}", State<engine::Config>().version, BundleVersionCodeUtility::GetValue()));
}

void PopupSettingSimple::OnViewAnimOpen() {
    const SettingDM setting = SettingDI::Load();
    SetImageMusicState(setting.musicVolume > 0);
    SetImageSfxState(setting.sfxVolume > 0);
}

void PopupSettingSimple::ButtonMusic_OnClick() {
    SettingDM setting = SettingDI::Load();
    setting.musicVolume = Switched(setting.musicVolume);
    SetImageMusicState(setting.musicVolume > 0);
    SetVolume(m_musicName, setting.musicVolume);
    SettingDI::Save(setting);
}

void PopupSettingSimple::ButtonSFX_OnClick() {
    SettingDM setting = SettingDI::Load();
    // The UI volume follows the new SFX value, not its own old one: SFX 1 with UI 0 makes both 0.
    setting.uiVolume = setting.sfxVolume = Switched(setting.sfxVolume);
    SetImageSfxState(setting.sfxVolume > 0);
    SetVolume(m_sfxName, setting.sfxVolume);
    SetVolume(m_uiName, setting.uiVolume);
    SettingDI::Save(setting);
}

}  // namespace game
