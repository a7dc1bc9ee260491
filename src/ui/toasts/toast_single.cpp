/*
 * Shows queued messages one after another in a single reused bubble. Show starts the queue only
 * when it is idle; after that, each closing of the view calls ShowNext, until it finds the queue
 * empty.
 */
#include "ui/toasts/toast_single.hpp"

#include "ui/language/language_manager.hpp"
#include "ui/settings_asset.hpp"

namespace game {

ToastSingle& ToastSingle::Instance() {
    return DefaultInstance<ToastSingle>(&ToastSetting::m_toastSingle, "Tovan/Toast Default/Toast Single");
}

void ToastSingle::Show(Message message) {
    ToastSingle& toast = Instance();
    toast.m_listMessage.push(std::move(message));
    if (!toast.m_showing) toast.ShowNext();
}

void ToastSingle::Show_L(const std::string& keyMessage, LanguageGroup languageGroup) {
    Show(LanguageManager::GetTextOrEmpty(languageGroup, keyMessage));
}

void ToastSingle::OnCreate() {
    // A rejected duplicate must not subscribe, so it stops here.
    if (!SingleInstance<ToastSingle>::Claim(*this, Lifetime::Application, DuplicateLine("Single"))) return;
    m_viewAnimMessage->view->ViewEvent().OnClosed.Add(this, &ToastSingle::ShowNext);
}

void ToastSingle::ShowNext() {
    // Set before the bubble opens, so a message arriving meanwhile is queued and does not replace
    // the one on screen.
    m_showing = !m_listMessage.empty();
    if (!m_showing) return;
    const Message message = std::move(m_listMessage.front());
    m_listMessage.pop();
    m_viewAnimMessage->Show(message);
}

}  // namespace game
