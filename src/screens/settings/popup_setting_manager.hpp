#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/slider.hpp"
#include "ui/language/element_language.hpp"
#include "ui/tabs/group_button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// The older settings: two sliders that work the mixer. Its volumes, and the language, are stored when it closes.
class PopupSettingManager final : public Component {
public:
    Ref<ViewAnim> viewAnim;
    // The mixer's parameters. It minds letter case, so a template has to name them.
    std::string m_musicName = "music";
    std::string m_uiName = "ui";
    std::string m_sfxName = "sfx";
    Ref<engine::Slider> m_sliderAmThanh;  ///< Effects and interface.
    Ref<engine::Slider> m_sliderNhacNen;  ///< Music.
    Ref<GroupButton> m_groupButtonLanguage;
    Ref<ElementLanguage> m_textVersion;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPopupOpen();
    void OnPopupClose() const;
    void OnSilderAmThanhChanged(float volume) const;
    void OnSilderNhacNenChanged(float volume) const;
};

}  // namespace game
