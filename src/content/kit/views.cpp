/*
 * Turns objects into views that open and close with a tween, and dresses the buttons that go with
 * them. FadingView and GrowingView each add a provider and hand it to TweenedView, which adds the
 * alpha group, the tweener and the guard against late taps. FullScreen and Popup put a canvas on
 * the root first and then build on these two.
 */
#include "content/kit/views.hpp"

#include "content/kit/kit.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ui/views/tween_providers.hpp"

namespace game::kit {
namespace {

/// Keeps a second tap from reaching a view that the first has closed.
class DeafWhileClosing final : public Component {
public:
    DeafWhileClosing(ViewAnim& view, engine::AlphaGroup& group) : m_view(view), m_group(group) {}

private:
    // The group may still be deaf from the last closing, if the object was switched off before
    // another frame ended.
    void OnEnable() override { m_group->interactable = true; }
    void OnAfterFrame() override { m_group->interactable = !m_view->IsClosing(); }

    Ref<ViewAnim> m_view;
    Ref<engine::AlphaGroup> m_group;
};

void PlayUiSound(const char* clip) {
    engine::SoundManager::Play({.clip = clip, .group = engine::SoundGroup::Ui});
}

// The view goes on the object that holds the provider. The fade and the guard share the one alpha
// group added here.
ViewAnim& TweenedView(FadeProvider& provider, float seconds) {
    SceneObject& object = provider.GetObject();
    provider.alphaGroup = object.Add<engine::AlphaGroup>();
    auto& view = object.Add<ViewAnimTweener>();
    view.tweenAnimationProvider = provider;
    view.m_openDuration = view.m_closeDuration = seconds;
    // Closes without an event, so that a new popup doesn't play its closing sound. StartOpen
    // replaces this whole value.
    view.m_firstAction = {.m_actionType = FirstAction::ActionType::CloseInstant, .m_fireEvent = false};
    object.Add<DeafWhileClosing>(view, *provider.alphaGroup);
    return view;
}

}  // namespace

ViewAnim& FadingView(SceneObject& object, float seconds) {
    return TweenedView(object.Add<FadeProvider>(), seconds);
}

ViewAnim& GrowingView(SceneObject& object, SceneObject& content, float seconds) {
    auto& provider = object.Add<FadeAndScaleProvider>();
    provider.content = RectTransform::Of(content);
    return TweenedView(provider, seconds);
}

ViewAnim& FullScreen(SceneObject& root, int order) {
    Canvas(root, order);
    return FadingView(root, 0.25f);
}

PopupView Popup(SceneObject& root, const std::string& titleKey, Tone tone, int order, float width) {
    Canvas(root, order);
    const PopupParts frame = PopupFrame(root, titleKey, tone, width);
    // Just the content grows, so the dimmer covers the whole canvas while it fades.
    ViewAnim& view = GrowingView(root, frame.content);
    view.ViewEvent().OnOpen.Add([] { PlayUiSound("ui/popup_open"); });
    view.ViewEvent().OnClose.Add([] { PlayUiSound("ui/popup_close"); });
    return {frame, view};
}

ViewAnim& StartOpen(ViewAnim& view, FirstAction::ActionType how) {
    view.m_firstAction = {.m_actionType = how};
    return view;
}

void Opens(engine::Button& button, ViewAnim& view) {
    // The lambda holds a plain reference, so it must not run once the view is gone. The same goes
    // for Closes.
    button.onClick.Add(view, [&view] { view.Open(); });
}

void Closes(engine::Button& button, ViewAnim& view) {
    button.onClick.Add(view, [&view] { view.Close(); });
}

void RegisterView(const std::string& name, Template::Builder builder) {
    Template::Register("View/" + name, std::move(builder));
}

ElementButton& SelectButton(SceneObject& parent, std::string name, Vec2 size, Tone tone) {
    auto& button = Node(parent, std::move(name), size).Add<ElementButton>();
    DressSelectable(button, tone);
    return button;
}

void DressSelectable(ElementButton& button, Tone tone) {
    Dress(button, tone);
    button.transition = engine::Selectable::Transition::SpriteSwap;
    // Pressed and selected share a slab, so a tap that selects the button doesn't make it flicker
    // on release.
    button.sprites = {.normal = SlabSprite(tone),
                      .pressed = SlabSprite(Sun),
                      .selected = SlabSprite(Sun),
                      .disabled = SlabSprite(Slate)};
}

ElementButton& TabButton(SceneObject& parent, const std::string& key, Vec2 size) {
    ElementButton& button = SelectButton(parent, key, size, Night);
    // A tab of 400 × 132 gets letters of 58 in a width of 344, which leaves 28 free at each side.
    Place(Text(FaceOf(button), key, 0.44f * size.y, size.x - 56), Anchor::Center, {0, 0.05f * size.y});
    return button;
}

}  // namespace game::kit
