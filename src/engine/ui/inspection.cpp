/*
 * Answers from the live scene what a player could read and press. ScreenPoint brings the layouts
 * up to date and gives the one point by which an object is judged; IsShown builds on it, and the
 * lists of texts and controls are filtered with IsShown. CanPress goes through the same HitTest
 * and HandlerOf as the pointer router, so it agrees with what a real press would reach.
 */
#include "engine/ui/inspection.hpp"

#include "engine/base/storage.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"

namespace engine::Inspection {
namespace {

std::vector<std::string> ShownTexts(const std::vector<Ref<Label>>& labels) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : labels) {
        const bool shown = label->IsActiveAndEnabled() && label->color.a > 0 && IsShown(label->GetObject());
        if (shown && !label->Text().empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<Ref<Selectable>> ControlsNamed(const std::string& name) {
    std::vector<Ref<Selectable>> controls = Controls();
    // A name fits if it equals the object's name or the whole of one text shown on it.
    std::erase_if(controls, [&](const auto& control) { return std::ranges::count(NamesOf(*control), name) == 0; });
    return controls;
}

}  // namespace

Vec2 ScreenPoint(SceneObject& object) {
    State<LayoutQueue>().Flush();
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return rect ? rect->WorldRect().Center() : object.transform.Position2D();
}

bool IsShown(SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!object.IsActive() || object.IsDoomed() || !canvas || !canvas->IsEnabled()) return false;
    const Vec2 point = ScreenPoint(object);
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Each ancestor is asked about the object's centre, so an object that is partly clipped
        // counts as shown while its centre is visible.
        if (AlphaGroup::AlphaOf(*above) <= 0 || Clip::Hides(*above, point)) return false;
    }
    // A scale of zero on either axis leaves no inverse. The edge of the screen counts only for
    // canvases that aren't in world space.
    return object.transform.ToWorld().IsInvertible() &&
           (canvas->GetSpace() == Renderer::Space::World || Rect{{0, 0}, Screen::Size()}.Contains(point));
}

std::vector<std::string> Texts() {
    return ShownTexts(State<SceneGraph>().FindAll<Label>());
}

bool CanPress(const Selectable& control) {
    SceneObject& object = control.GetObject();
    // A hit on something below the control counts too, as HandlerOf climbs from there, unless it
    // meets another handler first.
    return control.IsInteractable() && IsShown(object) &&
           HandlerOf<PointerHandler>(HitTest(ScreenPoint(object)).Get()).Get() == &control;
}

std::vector<Ref<Selectable>> Controls() {
    std::vector<Ref<Selectable>> controls = State<SceneGraph>().FindAll<Selectable>();
    std::erase_if(controls,
                  [](const auto& control) { return !control->IsEnabled() || !IsShown(control->GetObject()); });
    return controls;
}

std::vector<std::string> NamesOf(const Selectable& control) {
    std::vector<std::string> names = ShownTexts(control.GetObject().GetAllInChildren<Label>());
    names.insert(names.begin(), control.GetObject().name);
    return names;
}

Ref<Selectable> FindPressable(const std::string& name) {
    // Several controls may share a name, and a covered one doesn't hide another that can be
    // pressed.
    for (const Ref<Selectable>& control : ControlsNamed(name)) {
        if (CanPress(*control)) return control;
    }
    return {};
}

std::string WhyNotPressable(const std::string& name) {
    const std::vector<Ref<Selectable>> controls = ControlsNamed(name);
    const std::string button = "button \"" + name + '"';
    if (controls.empty()) return "There is no " + button + " on the screen";
    // Only the first control of that name is explained. A hit elsewhere means that it is covered;
    // no hit, or one within it, leaves the general answer, as for a control that isn't
    // interactable.
    const Ref<SceneObject> hit = HitTest(ScreenPoint(controls.front()->GetObject()));
    if (hit && !hit->IsWithin(controls.front()->GetObject())) {
        return "The " + button + " is covered by \"" + hit->name + '"';
    }
    return "The " + button + " doesn't answer";
}

}  // namespace engine::Inspection
