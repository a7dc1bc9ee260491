#pragma once

#include <string>

#include "content/kit/canvases.hpp"
#include "content/kit/panels.hpp"
#include "ui/tabs/element_button.hpp"
#include "ui/views/view_anim.hpp"

// These make the given object itself a view. It starts closed, unless it is opened before its first frame or passed to
// StartOpen, and its controls don't answer while it closes.
namespace game::kit {

/// Fades, within the canvas it is on: a tab's page or a top bar.
ViewAnim& FadingView(SceneObject& object, float seconds = 0.2f);
/// Fades while `content` grows.
ViewAnim& GrowingView(SceneObject& object, SceneObject& content, float seconds = 0.2f);
/// A canvas of its own that fades.
ViewAnim& FullScreen(SceneObject& root, int order = Order::Screen);

struct PopupView : PopupParts {
    ViewAnim& view;
};
/// A canvas of its own with a PopupFrame.
PopupView Popup(SceneObject& root, const std::string& titleKey, Tone tone = Grape, int order = Order::Popup,
                float width = 880);

/// Has the view open by itself before its first frame, with notifications.
ViewAnim& StartOpen(ViewAnim& view, FirstAction::ActionType how = FirstAction::ActionType::OpenInstant);

void Opens(engine::Button& button, ViewAnim& view);
void Closes(engine::Button& button, ViewAnim& view);

/// Lets ViewResources create the view by that name.
void RegisterView(const std::string& name, Template::Builder builder);

/// A slab for a GroupButton or a ViewTab, which turns to Sun while it is selected. Put its contents on FaceOf it.
ElementButton& SelectButton(SceneObject& parent, std::string name, Vec2 size, Tone tone = Cream);
/// The same look for a button whose object has its size already.
void DressSelectable(ElementButton& button, Tone tone);
/// A SelectButton with the text of a language key, which also names its object.
ElementButton& TabButton(SceneObject& parent, const std::string& key, Vec2 size = {400, 132});

}  // namespace game::kit
