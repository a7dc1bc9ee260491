/*
 * Shows several toasts at once as a column, with the newest at the template's own place and the
 * earlier ones sliding up to make room. Present stacks the older bubbles, lists the new one and
 * shows it; its closing leads to Remove, which switches the canvas off once the list is empty.
 */
#include "ui/toasts/toast_multiple.hpp"

#include "ui/language/language_manager.hpp"
#include "ui/settings_asset.hpp"

namespace game {
namespace {

constexpr float kGap = 20;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

ToastMultiple& ToastMultiple::Instance() {
    return DefaultInstance<ToastMultiple>(&ToastSetting::m_toastMultiple, "Tovan/Toast Default/Toast Multiple");
}

void ToastMultiple::Show_L(const std::string& keyMessage, LanguageGroup languageGroup) {
    Show(LanguageManager::GetTextOrEmpty(languageGroup, keyMessage));
}

void ToastMultiple::Show_L_UI(const std::string& keyMessage, const TextParameters& args) {
    Show(LanguageManager::GetTextUI(keyMessage, args));
}

void ToastMultiple::OnCreate() {
    SingleInstance<ToastMultiple>::Claim(*this, Lifetime::Application, DuplicateLine("Multiple"));
}

void ToastMultiple::Present(const Message& message) {
    m_canvas->GetObject().SetActive(true);
    auto& bubble = m_messageModel.Instantiate<ToastBubble>(&m_container->GetObject());
    // Comes before the new bubble joins the list, so that only older ones move. The new bubble's
    // height, not yet fitted to its text, is not needed, since it hangs down from its place.
    StackAbove(bubble.Rect().AnchoredPosition());
    m_listViewMessageShowing.emplace_back(bubble);
    bubble.view->ViewEvent().OnClosed.Add(this, [this, shown = Ref(bubble)] { Remove(*shown); });
    bubble.Show(message);
}

void ToastMultiple::StackAbove(Vec2 place) {
    for (auto older = m_listViewMessageShowing.rbegin(); older != m_listViewMessageShowing.rend(); ++older) {
        engine::RectTransform& rect = (*older)->Rect();
        // A place is a bubble's top edge, so its own height is added. From 0, bubbles 80 and 60
        // high, newest first, go to 100 and 180.
        place.y += rect.Size().y + kGap;
        rect.TweenAnchoredPosition(place, kSlideSeconds).SetRealTime();
    }
}

void ToastMultiple::Remove(ToastBubble& bubble) {
    // The others stay where they are until the next message stacks them anew.
    std::erase(m_listViewMessageShowing, Ref(bubble));
    bubble.GetObject().Destroy();
    if (m_listViewMessageShowing.empty()) m_canvas->GetObject().SetActive(false);
}

}  // namespace game
