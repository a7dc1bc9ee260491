#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Switches the music, and all other sounds, fully on or off. Each press is stored at once.
class PopupSettingSimple final : public Component {
public:
    Ref<ViewAnim> viewAnimAttached;
    // The mixer's parameters.
    std::string m_musicName = "Music";
    std::string m_uiName = "UI";
    std::string m_sfxName = "SFX";
    Ref<engine::Button> buttonMusic;
    Ref<engine::Button> buttonSFX;
    Ref<engine::Image> imageMusic;  ///< Its own sprite is the one for "on".
    Ref<engine::Image> imageSFX;
    engine::Sprite iconMusicOff;
    engine::Sprite iconSfxOff;
    Ref<engine::Label> textVersion;

private:
    void OnCreate() override;
    void OnStart() override { UpdateTextVersion(); }
    void UpdateTextVersion();
    void OnViewAnimOpen();
    void SetImageMusicState(bool on) { imageMusic->sprite = on ? m_iconMusicOn : iconMusicOff; }
    void SetImageSfxState(bool on) { imageSFX->sprite = on ? m_iconSfxOn : iconSfxOff; }
    void ButtonMusic_OnClick();
    void ButtonSFX_OnClick();

    engine::Sprite m_iconMusicOn;
    engine::Sprite m_iconSfxOn;
};

}  // namespace game
