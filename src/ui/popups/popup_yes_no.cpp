/*
 * Builds a message from the labels' default texts and colours, lets the caller replace the title,
 * the content and the callbacks, and shows it. The message is kept until a button answers it,
 * Close drops it or another replaces it. Both buttons end in one method, which takes the message
 * out, closes the view and only then calls back.
 */
#include "ui/popups/popup_yes_no.hpp"

#include "ui/language/language_manager.hpp"
#include "ui/settings_asset.hpp"

namespace game {

using LanguageManager::GetTextOrEmpty;

std::shared_ptr<PopupYesNoSetting> PopupYesNoSetting::Instance() {
    return FindSetting<PopupYesNoSetting>("Tovan/Popup Notify");
}

PopupYesNo& PopupYesNo::Default() {
    return DefaultInstance<PopupYesNo>(&PopupYesNoSetting::m_default, "Tovan/PopupYesNoSample",
                                       "<color=red>You are using Popup Yes No Sample. Create a default in the menu "
                                       "Tovan/Popup Notify/Popup Yes No Setting</color>");
}

PopupYesNo::Message PopupYesNo::CreateMessage() const {
    return {.textTitle = CreateElementText(m_textTitle),
            .textContent = CreateElementText(m_textContent),
            .textNo = CreateElementText(m_textNo),
            .textYes = CreateElementText(m_textYes)};
}

PopupYesNo::ElementText PopupYesNo::CreateElementText(const ElementTextUI& elementTextUI) {
    const auto& [label, text, isKey, group, color] = elementTextUI;
    // A default text is looked up in its group if it is marked as a key, and otherwise shown as
    // written.
    return {isKey ? GetTextOrEmpty(group, text) : text, color};
}

void PopupYesNo::PrepareTextUI(const ElementTextUI& elementTextUI, const ElementText& elementText) {
    elementTextUI.m_textUI->SetText(elementText.text);
    elementTextUI.m_textUI->color = elementText.color;
}

void PopupYesNo::Show(Message message) {
    PrepareTextUI(m_textTitle, message.textTitle);
    PrepareTextUI(m_textContent, message.textContent);
    PrepareTextUI(m_textNo, message.textNo);
    PrepareTextUI(m_textYes, message.textYes);
    // Moved last, because the labels are filled from it. A message still unanswered is replaced,
    // and its callbacks are dropped uncalled.
    m_messageShowing = std::move(message);
    m_viewAnimOfThis->Open();
}

void PopupYesNo::Show(std::string content, Callback<> actionYes, Callback<> actionNo) {
    Show(CreateElementText(m_textTitle).text, std::move(content), std::move(actionYes), std::move(actionNo));
}

void PopupYesNo::Show(std::string title, std::string content, Callback<> actionYes, Callback<> actionNo) {
    // The labels of both buttons and the colours keep their defaults, since only the texts of
    // title and content are replaced.
    Message message = CreateMessage();
    message.textTitle.text = std::move(title);
    message.textContent.text = std::move(content);
    message.actionYes = std::move(actionYes);
    message.actionNo = std::move(actionNo);
    Show(std::move(message));
}

void PopupYesNo::Show_L(const std::string& keyContent, Callback<> actionYes, LanguageGroup languageGroup,
                        Callback<> actionNo) {
    // The default title is still resolved with its own group, not with this one.
    Show(GetTextOrEmpty(languageGroup, keyContent), std::move(actionYes), std::move(actionNo));
}

void PopupYesNo::Show_L(const std::string& keyTitle, const std::string& keyContent, Callback<> actionYes,
                        LanguageGroup languageGroup, Callback<> actionNo) {
    Show(GetTextOrEmpty(languageGroup, keyTitle), GetTextOrEmpty(languageGroup, keyContent), std::move(actionYes),
         std::move(actionNo));
}

void PopupYesNo::Close() {
    // With no message left, a later button press closes the view but calls nothing.
    m_messageShowing.reset();
    m_viewAnimOfThis->Close();
}

void PopupYesNo::OnCreate() {
    constexpr const char* kDuplicate = "<color=red>Chỉ được có 1 PopupYesNo Default tồn tại ---> Xóa</color>";
    if (m_isDefault) SingleInstance<PopupYesNo>::Claim(*this, Lifetime::Application, kDuplicate);
}

void PopupYesNo::Answer(Callback<> Message::* action) {
    // Forgotten first, because the answer may ask the next question.
    const std::optional<Message> message = std::exchange(m_messageShowing, std::nullopt);
    // Closing comes before the callback, so a question asked from it is not closed again here.
    m_viewAnimOfThis->Close();
    // Either callback may be empty.
    if (message && (*message).*action) ((*message).*action)();
}

}  // namespace game
