/*
 * Turns objects into canvases that share one scale, and marks off the area above the banner strip.
 */
#include "content/kit/canvases.hpp"

#include "content/kit/placement.hpp"

namespace game::kit {

engine::Canvas& Canvas(SceneObject& object, int order) {
    Stretch(object);  // For when it lies within another canvas.
    auto& canvas = object.Add<engine::Canvas>();
    canvas.sortingOrder = order;
    // A square reference favours neither orientation.
    canvas.SetReferenceResolution(Vec2(kShortSide));
    return canvas;
}

SceneObject& SafeArea(SceneObject& parent) {
    return Layer(parent, "Safe Area", {.bottom = kBannerHeight});
}

}  // namespace game::kit
