#pragma once

#include <vector>

#include "engine/ui/canvas.hpp"
#include "ui/language/text_parameter.hpp"
#include "ui/toasts/toast_presenter.hpp"

namespace game {

/// Shows each message at one place, and pushes the older ones up.
class ToastMultiple final : public ToastPresenter {
public:
    using Message = ToastMessage;

    Ref<engine::Canvas> m_canvas;  ///< Its object is active only while there are messages.
    Ref<engine::RectTransform> m_container;
    Template m_messageModel;  ///< A ToastBubble, with its pivot at the top.

    static ToastMultiple& Instance();
    static Message CreateMessage(bool showBG) { return Instance().NewMessage(showBG); }

    static void Show(const Message& message) { Instance().Present(message); }
    static void Show(std::string message) { Show(Instance().NewMessage(true, std::move(message))); }
    static void Show_L(const std::string& keyMessage, LanguageGroup languageGroup);
    static void Show_L_UI(const std::string& keyMessage, const TextParameters& args = {});

private:
    void OnCreate() override;

    void Present(const Message& message);
    void StackAbove(Vec2 place);
    void Remove(ToastBubble& bubble);

    std::vector<Ref<ToastBubble>> m_listViewMessageShowing;  ///< Oldest first.
};

}  // namespace game
