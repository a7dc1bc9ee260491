/*
 * Builds two settings popups, one with on and off switches and one with volume sliders and
 * language buttons. Each function adds a child to the scene, puts the settings component on it,
 * lays out the popup and fills in the component's fields with the widgets. The returned view is
 * what the caller opens. Language buttons work directly on LanguageManager, without going through
 * the settings component.
 */
#include "content/menu/settings_popups.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "data/profile/setting_di.hpp"
#include "screens/settings/popup_setting_manager.hpp"
#include "screens/settings/popup_setting_simple.hpp"
#include "ui/language/language_manager.hpp"

namespace game {
namespace {

engine::Label& AddSmallPrint(SceneObject& column, const std::string& key) {
    engine::Label& label = kit::Paragraph(column, key, {700, 56}, palette::Night);
    label.style.size = 40;
    return label;
}

// Both references point at widgets that belong to the scene, so this is just a way to return two
// of them at once.
struct SoundSwitch {
    engine::Button& button;
    engine::Image& icon;
};

SoundSwitch AddSoundSwitch(SceneObject& row, const std::string& key, std::string_view icon, kit::Tone tone) {
    engine::Button& button = kit::BlankButton(row, key, tone, {330, 320});
    kit::Place(kit::Text(kit::FaceOf(button), key, 60, 280), kit::Anchor::Bottom, {0, 38});
    // The icon is returned along with the button because the popup swaps its sprite for the "off"
    // one.
    return {button, kit::Place(kit::Icon(kit::FaceOf(button), icon, 160), kit::Anchor::Center, {0, 44})};
}

engine::Slider& AddVolumeSlider(SceneObject& column, std::string name, std::string_view icon) {
    SceneObject& row = kit::Row(column, 108);
    kit::Icon(row, icon, 100);
    return kit::Slider(row, std::move(name));
}

GroupButton& AddLanguageButtons(SceneObject& column, ViewAnim& view) {
    SceneObject& row = kit::Row(column, 132);
    auto& group = row.Add<GroupButton>();
    // The code is copied into both callbacks below, since the loop's string is gone by the time
    // they run.
    for (const std::string code : {"en", "vi"}) {
        ElementButton& button = kit::TabButton(row, "settings_" + code, {350, 132});
        // Each button listens to the whole group, so a tap on "vi" reaches both listeners. The
        // comparison lets just the tapped button's listener change the language.
        group.m_event.m_OnSelected.Add(button, [&button, code](ElementButton& selected) {
            if (&selected == &button) LanguageManager::ChangeLanguage(code);
        });
        // Marks the current language whenever the popup opens. The selection fires no event, or
        // opening the popup would itself call ChangeLanguage. If the current language is neither
        // of the two, no button is selected here.
        view.ViewEvent().OnOpen.Add(button, [&group, &button, code] {
            if (code == LanguageManager::CurrentLanguage()) group.Select_NoFireEvent(button);
        });
    }
    return group;
}

}  // namespace

ViewAnim& AddSimpleSettingsPopup(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("Popup Setting");
    auto& settings = root.Add<PopupSettingSimple>();
    const auto popup = kit::Popup(root, "settings_title");
    kit::Closes(kit::CloseButton(popup), popup.view);
    settings.viewAnimAttached = popup.view;

    SceneObject& row = kit::Row(popup.column, 320, 44);
    const SoundSwitch music = AddSoundSwitch(row, "settings_music", "music", kit::Sky);
    settings.buttonMusic = music.button;
    settings.imageMusic = music.icon;
    settings.iconMusicOff = kit::IconSprite("music_off");
    const SoundSwitch sound = AddSoundSwitch(row, "settings_sound", "sound", kit::Leaf);
    settings.buttonSFX = sound.button;
    settings.imageSFX = sound.icon;
    settings.iconSfxOff = kit::IconSprite("sound_off");
    settings.textVersion = AddSmallPrint(popup.column, "");
    return popup.view;
}

ViewAnim& AddSliderSettingsPopup(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("Popup Setting Sliders");
    auto& settings = root.Add<PopupSettingManager>();
    const auto popup = kit::Popup(root, "settings_title");
    kit::Closes(kit::CloseButton(popup), popup.view);
    settings.viewAnim = popup.view;
    // These names tie the sliders to the stored settings, so they must be the keys that SettingDI
    // uses.
    settings.m_musicName = SettingDI::kMusic;
    settings.m_sfxName = SettingDI::kSfx;
    settings.m_uiName = SettingDI::kUi;
    settings.m_sliderNhacNen = AddVolumeSlider(popup.column, "Music Volume", "music");
    settings.m_sliderAmThanh = AddVolumeSlider(popup.column, "Sound Volume", "sound");
    settings.m_groupButtonLanguage = AddLanguageButtons(popup.column, popup.view);
    // This popup wants the ElementLanguage on the label's object, where the simple one takes the
    // label itself.
    settings.m_textVersion = AddSmallPrint(popup.column, "settings_version").GetObject().Get<ElementLanguage>();
    return popup.view;
}

}  // namespace game
