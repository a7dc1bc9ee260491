/*
 * Builds three kinds of toast, which share one bubble and one set of defaults. The single toast
 * keeps one bubble ready in its tree, while the multiple and fly-up toasts hold a model from which
 * bubbles are made inside a container. RegisterToasts registers the three templates and puts them
 * into one setting.
 */
#include "content/common/toasts.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/assets/resources.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ui/toasts/toast_fly_up.hpp"
#include "ui/toasts/toast_multiple.hpp"
#include "ui/toasts/toast_single.hpp"

namespace game {
namespace {

// The image, the text and the growing view work on a "Content" child, so the root stays free to be
// placed by whoever builds the bubble. The sound hangs on the view's open event, so it plays at
// each opening and not when the bubble is built.
ToastBubble& BuildBubble(SceneObject& root) {
    auto& bubble = root.Add<ToastBubble>();
    SceneObject& content = kit::Layer(root, "Content");
    bubble.m_background = content.Add<engine::Image>();
    bubble.m_background->box = {52, 6, palette::Cream};
    bubble.m_textMessage = kit::FixedText(content, "", 54);
    bubble.m_textMessage->wrap = true;
    bubble.view = kit::GrowingView(root, content);
    bubble.view->ViewEvent().OnOpen.Add(
        [] { engine::SoundManager::Play({.clip = "ui/toast", .group = engine::SoundGroup::Ui}); });
    return bubble;
}

/// Where it is seen whatever the orientation, and stacked messages have room above it.
ToastBubble& BuildPlacedBubble(SceneObject& root, float top) {
    // The pivot is the top edge, so a message that wraps onto more lines grows downwards and its
    // top stays at `top`.
    kit::RectTransform::Of(root).Place(kit::Anchor::Center, {0, top}).SetPivot(kit::Anchor::Top);
    return BuildBubble(root);
}

template <class Presenter>
Presenter& AddPresenter(SceneObject& root) {
    auto& presenter = root.Add<Presenter>();
    presenter.m_defaultDuration = 2;
    presenter.m_defaultBGColor = palette::Night;
    return presenter;
}

engine::Canvas& AddHiddenCanvas(SceneObject& root) {
    SceneObject& object = root.AddChild("Canvas");
    // The canvas is a child, so it can be inactive while the presenter on the root stays active.
    // It is switched off before the canvas component is added.
    object.SetActive(false);
    return kit::Canvas(object, kit::Order::Toast);
}

void BuildToastMultiple(SceneObject& root) {
    auto& toast = AddPresenter<ToastMultiple>(root);
    toast.m_canvas = AddHiddenCanvas(root);
    // Reads the canvas through m_canvas, so the line above must come first.
    toast.m_container = kit::RectTransform::Of(kit::Layer(toast.m_canvas->GetObject(), "Messages"));
    toast.m_messageModel = {"Message", [](SceneObject& message) { BuildPlacedBubble(message, 40); }};
}

void BuildToastSingle(SceneObject& root) {
    kit::Canvas(root, kit::Order::Toast);
    // The right side is evaluated first, so the bubble exists before the presenter is added. The
    // canvas is on the root itself here and stays active.
    AddPresenter<ToastSingle>(root).m_viewAnimMessage = BuildPlacedBubble(root.AddChild("Message"), -180);
}

void BuildToastFlyUp(SceneObject& root) {
    auto& toast = AddPresenter<ToastFlyUp>(root);
    toast.m_canvas = kit::RectTransform::Of(AddHiddenCanvas(root));
    toast.m_container = kit::RectTransform::Of(kit::Layer(toast.m_canvas->GetObject(), "Messages"));
    // Uses the bare bubble without a place of its own, unlike the other two toasts.
    toast.m_messageModel = {"Message", BuildBubble};
}

Template RegisterSample(const std::string& name, Template::Builder builder) {
    const std::string path = "Tovan/Toast Default/" + name;
    Template::Register(path, std::move(builder));
    return Template(path);
}

}  // namespace

void RegisterToasts() {
    // The samples are registered while the setting's fields are being filled, so all three
    // templates exist before the setting can be found.
    engine::Resources::Register("Tovan/Toast Setting",
                                ToastSetting{.m_toastSingle = RegisterSample("Toast Single", BuildToastSingle),
                                             .m_toastMultiple = RegisterSample("Toast Multiple", BuildToastMultiple),
                                             .m_toastFlyUp = RegisterSample("Toast FlyUp", BuildToastFlyUp)});
}

}  // namespace game
