#pragma once

#include <string>

#include "engine/scene/scene_object.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// Shows the Skeleton on its object as part of a canvas: in its order, clipped and faded with it.
/// Scale the object to turn the skeleton's world units into the canvas's.
class SkeletonGraphic final : public Graphic {
public:
    /// On a bone: the one slot to show again, over what hangs on the bones before it, as a fist closes over a grip.
    std::string onlySlot;

    void Draw(Painter& painter, const Context& context) const override {
        // Bones are placed in the world, not in this object's space.
        const Affine ownView = painter.view;
        painter.view = ownView * GetTransform().ToWorld().Inverse();
        const Skeleton& skeleton = *GetObject().GetInParent<Skeleton>();
        if (onlySlot.empty()) {
            skeleton.Paint(painter, context.tint);
        } else {
            skeleton.PaintSlot(painter, context.tint, onlySlot);
        }
        painter.view = ownView;
    }
};

}  // namespace engine
