/*
 * Declares the presenter that queues its messages and feeds them, one by one, to the same bubble.
 */
#pragma once

#include <queue>

#include "ui/toasts/toast_presenter.hpp"

namespace game {

/// Shows one message at a time, and keeps the others waiting.
class ToastSingle final : public ToastPresenter {
public:
    using Message = ToastMessage;

    // Reused for each message and not destroyed on closing; its closed event is what moves the
    // queue on.
    Ref<ToastBubble> m_viewAnimMessage;

    static ToastSingle& Instance();
    static Message CreateMessage(bool showBG) { return Instance().NewMessage(showBG); }

    static void Show(Message message);
    static void Show(std::string message) { Show(Instance().NewMessage(true, std::move(message))); }
    static void Show_L(const std::string& keyMessage, LanguageGroup languageGroup);

private:
    void OnCreate() override;
    void ShowNext();

    std::queue<Message> m_listMessage;
    // True from the first message until a closing finds the queue empty.
    bool m_showing = false;
};

}  // namespace game
