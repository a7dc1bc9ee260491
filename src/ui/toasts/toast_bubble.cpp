/*
 * Fills a toast bubble with its message, fits it to the text, then opens it and schedules its
 * closing.
 */
#include "ui/toasts/toast_bubble.hpp"

namespace game {

void ToastBubble::Show(const ToastMessage& message) {
    m_textMessage->SetText(message.message);
    m_textMessage->color = message.textColor;
    m_background->color = message.backgroundColor;

    // With the default padding, a text of 300 by 40 gives a bubble of 396 by 84; the label itself
    // stays 820 wide.
    const Vec2 textSize = m_textMessage->PreferredSize(maxTextWidth);
    engine::RectTransform::Of(*m_textMessage).SetSize({maxTextWidth, textSize.y});
    Rect().SetSize(textSize + 2.0f * padding);

    view->Open();
    view->CloseDelay(message.duration);
}

}  // namespace game
