#pragma once

#include <memory>
#include <string>

#include "engine/ui/label.hpp"
#include "ui/language/language_group.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Which template the default PopupNotifySmall is made of.
struct PopupNotifySmallSetting {
    Template m_default;

    /// Null if there is none.
    static std::shared_ptr<PopupNotifySmallSetting> Instance();
};

/// A popup with a title and a text. There is no queue: a new message replaces the one shown.
class PopupNotifySmall final : public Component {
public:
    Ref<ViewAnim> m_viewAnimOfThis;
    Ref<engine::Label> m_textTitle;
    Ref<engine::Label> m_textContent;
    std::string m_defaultTitle = "Notify";  ///< A key, for the localised forms.
    bool m_isDefault = false;               ///< It then outlives scene loads.

    static PopupNotifySmall& Default();
    ViewAnim& viewAnim() const { return *m_viewAnimOfThis; }

    void Show(std::string content) { Show(m_defaultTitle, std::move(content)); }
    void Show(std::string title, std::string content);

    void Show_L(const std::string& keyContent, LanguageGroup languageGroup);
    void Show_L(const std::string& keyTitle, const std::string& keyContent, LanguageGroup languageGroup);
    void Show_L(const std::string& keyContent, LanguageGroup languageGroupTitle, LanguageGroup languageGroupContent);
    void Show_L(const std::string& keyTitle, const std::string& keyContent, LanguageGroup languageGroupTitle,
                LanguageGroup languageGroupContent);

private:
    void OnCreate() override;
};

}  // namespace game
