/*
 * Shows toasts that start at a target's place and drift upwards until they have closed. The
 * target's position is first carried over from its own canvas to the toast canvas; Present then
 * puts a new bubble there and counts it. Each closing leads to Remove, which destroys the bubble
 * and switches the canvas off when the count is back at zero.
 */
#include "ui/toasts/toast_fly_up.hpp"

#include "engine/ui/canvas.hpp"
#include "ui/language/language_manager.hpp"
#include "ui/settings_asset.hpp"

namespace game {

using engine::RectTransform;

ToastFlyUp& ToastFlyUp::Instance() {
    return DefaultInstance<ToastFlyUp>(&ToastSetting::m_toastFlyUp, "Tovan/Toast Default/Toast FlyUp");
}

ToastFlyUp::Message ToastFlyUp::CreateMessage(const RectTransform& target, bool showBG) {
    return {Instance().NewMessage(showBG), Instance().TransformCanvasPoint(target)};
}

void ToastFlyUp::Show(std::string message, const RectTransform& target) {
    Message record = CreateMessage(target, true);
    record.message = std::move(message);
    Show(record);
}

void ToastFlyUp::Show_L(const std::string& keyMessage, const RectTransform& target, LanguageGroup languageGroup) {
    Show(LanguageManager::GetTextOrEmpty(languageGroup, keyMessage), target);
}

RectTransform& ToastFlyUp::RectSyncer() {
    if (!m_rectSyncer) m_rectSyncer = RectTransform::Of(m_canvas->GetObject().AddChild("Toast Fly Up - Rect Syncer"));
    return *m_rectSyncer;
}

// The syncer takes the world point under the source canvas, where its anchored position reads as
// the offset from the centre, and then takes the same offset under the other canvas. A point 100
// right of the one centre thus lands 100 right of the other. It also ends up under the toast
// canvas, so it does not go down with the target's canvas.
Vec3 ToastFlyUp::TransformCanvasPoint(const RectTransform& fromCanvas, const RectTransform& toCanvas,
                                      const Vec3& worldPoint) {
    m_canvas->GetObject().SetActive(true);
    RectTransform& syncer = RectSyncer();
    syncer.GetObject().SetParent(&fromCanvas.GetObject(), false);
    syncer.GetTransform().SetPosition(worldPoint);
    const Vec2 fromCentre = syncer.AnchoredPosition();
    syncer.GetObject().SetParent(&toCanvas.GetObject(), false);
    return syncer.SetAnchoredPosition(fromCentre).GetTransform().Position();
}

Vec3 ToastFlyUp::TransformCanvasPoint(const RectTransform& target) {
    const auto canvas = target.GetObject().GetInParent<engine::Canvas>();
    return TransformCanvasPoint(RectTransform::Of(*canvas), *m_canvas, target.GetTransform().Position());
}

void ToastFlyUp::OnCreate() {
    SingleInstance<ToastFlyUp>::Claim(*this, Lifetime::Application, DuplicateLine("FlyUp"));
}

void ToastFlyUp::Present(const Message& message) {
    // Needed here as well, because a message created without a target has not gone through the
    // conversion that activates the canvas.
    m_canvas->GetObject().SetActive(true);
    auto& bubble = m_messageModel.Instantiate<ToastBubble>(&m_container->GetObject());
    RectTransform& rect = bubble.Rect().SetAnchor(engine::Anchor::BottomLeft);
    bubble.GetTransform().SetPosition(message.position);
    ++m_countShowing;
    // Registered before Show, which opens the view and schedules the closing that must reach
    // Remove.
    bubble.view->ViewEvent().OnClosed.Add(this, &ToastFlyUp::Remove);
    bubble.Show(message);

    // The drift spans the closing too, so the bubble does not stop while it disappears: 2 seconds
    // of display and 0.3 of closing make one movement of 2.3 seconds.
    const Vec2 end = rect.AnchoredPosition() + Vec2(0, m_flyDistance);
    const float duration = message.duration + bubble.view->CloseDuration();
    rect.TweenAnchoredPosition(end, duration).SetEase(engine::Ease::Linear).SetRealTime();
}

void ToastFlyUp::Remove(ViewAnim& view) {
    view.GetObject().Destroy();
    if (--m_countShowing == 0) m_canvas->GetObject().SetActive(false);
}

}  // namespace game
