#pragma once

#include "ui/toasts/toast_presenter.hpp"

namespace game {

/// Shows a message over an element of any canvas, and lets it drift upwards.
class ToastFlyUp final : public ToastPresenter {
public:
    struct Message : ToastMessage {
        Vec3 position;  ///< In the world of the toast canvas.
    };

    Ref<engine::RectTransform> m_canvas;  ///< Its object is active only while there are messages.
    Ref<engine::RectTransform> m_container;
    Template m_messageModel;  ///< A ToastBubble.
    float m_flyDistance = 50;

    ToastFlyUp() { m_defaultDuration = 2; }

    static ToastFlyUp& Instance();
    static Message CreateMessage(bool showBG) { return {Instance().NewMessage(showBG)}; }
    static Message CreateMessage(const engine::RectTransform& target, bool showBG);

    static void Show(const Message& message) { Instance().Present(message); }
    static void Show(std::string message, const engine::RectTransform& target);
    static void Show_L(const std::string& keyMessage, const engine::RectTransform& target, LanguageGroup languageGroup);

    /// An empty rectangle, anchored to the centre, that carries points between canvases.
    engine::RectTransform& RectSyncer();
    /// The point that lies as far from the centre of the one canvas as `worldPoint` from that of the other.
    Vec3 TransformCanvasPoint(const engine::RectTransform& fromCanvas, const engine::RectTransform& toCanvas,
                              const Vec3& worldPoint);
    /// From the target's canvas to the toasts'.
    Vec3 TransformCanvasPoint(const engine::RectTransform& target);

private:
    void OnCreate() override;

    void Present(const Message& message);
    void Remove(ViewAnim& view);

    Ref<engine::RectTransform> m_rectSyncer;
    int m_countShowing = 0;
};

}  // namespace game
