#pragma once

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// What a toast says, and how.
struct ToastMessage {
    std::string message;
    float duration = 0;  ///< Seconds until it starts to close.
    Color textColor;
    Color backgroundColor;
};

/// The view of one toast message, which is as large as its text.
class ToastBubble final : public Component {
public:
    Ref<ViewAnim> view;
    Ref<engine::Label> m_textMessage;
    Ref<engine::Image> m_background;
    float maxTextWidth = 820;
    Vec2 padding{48, 22};  ///< On each side of the text.

    /// Opens with the message, and closes by itself.
    void Show(const ToastMessage& message);
    engine::RectTransform& Rect() const { return engine::RectTransform::Of(*this); }
};

}  // namespace game
