/*
 * Writes a title and a text into two labels and then opens the popup's view. The localised forms
 * lead, by filling in the default title key or repeating one group, to the form with two keys and
 * two groups, which looks up both texts and hands them to Show. The shared instance is found or
 * made on demand, and a popup marked as default claims that place when created.
 */
#include "ui/popups/popup_notify_small.hpp"

#include "ui/language/language_manager.hpp"
#include "ui/settings_asset.hpp"

namespace game {

std::shared_ptr<PopupNotifySmallSetting> PopupNotifySmallSetting::Instance() {
    return FindSetting<PopupNotifySmallSetting>("Tovan/Popup Notify");
}

PopupNotifySmall& PopupNotifySmall::Default() {
    return DefaultInstance<PopupNotifySmall>(&PopupNotifySmallSetting::m_default, "Tovan/PopupNotifySample",
                                             "<color=red>You are using Popup Notify Small Sample. Create a default in "
                                             "the menu Tovan/Popup Notify/Popup Notify Small Setting</color>");
}

void PopupNotifySmall::Show(std::string title, std::string content) {
    m_textTitle->SetText(std::move(title));
    m_textContent->SetText(std::move(content));
    m_viewAnimOfThis->Open();
}

// The default title serves as a key here and is looked up in the same group as the content, while
// Show with one text displays it as it stands.
void PopupNotifySmall::Show_L(const std::string& keyContent, LanguageGroup languageGroup) {
    Show_L(m_defaultTitle, keyContent, languageGroup, languageGroup);
}

void PopupNotifySmall::Show_L(const std::string& keyTitle, const std::string& keyContent, LanguageGroup languageGroup) {
    Show_L(keyTitle, keyContent, languageGroup, languageGroup);
}

void PopupNotifySmall::Show_L(const std::string& keyContent, LanguageGroup languageGroupTitle,
                              LanguageGroup languageGroupContent) {
    Show_L(m_defaultTitle, keyContent, languageGroupTitle, languageGroupContent);
}

void PopupNotifySmall::Show_L(const std::string& keyTitle, const std::string& keyContent,
                              LanguageGroup languageGroupTitle, LanguageGroup languageGroupContent) {
    Show(LanguageManager::GetTextOrEmpty(languageGroupTitle, keyTitle),
         LanguageManager::GetTextOrEmpty(languageGroupContent, keyContent));
}

void PopupNotifySmall::OnCreate() {
    constexpr const char* kDuplicate = "<color=red>Chỉ được có 1 PopupNotifySmall Default tồn tại ---> Xóa</color>";
    // Unmarked popups claim nothing, so several can exist beside the default one.
    if (m_isDefault) SingleInstance<PopupNotifySmall>::Claim(*this, Lifetime::Application, kDuplicate);
}

}  // namespace game
