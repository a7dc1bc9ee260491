/*
 * Finds what a press lands on by searching the canvases from front to back, and each canvas's tree
 * with the last child first and children before their parent, so the first hit is the front-most.
 * A branch is given up as soon as an alpha group lets presses through or a clip hides the point.
 * Waiting layouts are flushed beforehand, because the search reads the rectangles that they place.
 */
#include "engine/ui/hit_test.hpp"

#include "engine/base/storage.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {
namespace {

bool LetsPressesThrough(const SceneObject& object) {
    const Ref<AlphaGroup> group = object.Get<AlphaGroup>();
    return group && group->IsEnabled() && !group->blocksPointer;
}

bool TakesPresses(const Component& component) {
    if (!component.IsActiveAndEnabled()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component); graphic && graphic->blocksPointer) return true;
    return dynamic_cast<const PointerHandler*>(&component) || dynamic_cast<const DragHandler*>(&component) ||
           dynamic_cast<const WheelHandler*>(&component);
}

SceneObject* HitWithin(SceneObject& object, Vec2 point) {
    if (LetsPressesThrough(object) || Clip::Hides(object, point)) return nullptr;
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = object.Child(index);
        if (SceneObject* hit = Canvas::Continues(child) ? HitWithin(child, point) : nullptr) return hit;
    }
    // Only now does the object's own rectangle count: a child that sticks out of it, or whose
    // parent has none, can still be hit.
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (!rect || !rect->ContainsScreenPoint(point)) return nullptr;
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        if (TakesPresses(object.ComponentAt(index))) return &object;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 point) {
    State<LayoutQueue>().Flush();
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        // HitWithin starts at the canvas's own object, so an alpha group further up has to be
        // looked for here. If one lets presses through, `above` stays set and the canvas is passed
        // over.
        const SceneObject* above = canvas->GetObject().Parent();
        while (above && !LetsPressesThrough(*above)) above = above->Parent();
        if (SceneObject* hit = above ? nullptr : HitWithin(canvas->GetObject(), point)) return hit;
    }
    return {};
}

}  // namespace engine
