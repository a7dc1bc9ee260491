#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// Shows the Skeleton on its object as part of a canvas: in its order, clipped and faded with it.
/// Scale the object to turn the skeleton's world units into the canvas's.
class SkeletonGraphic final : public Graphic {
public:
    void Draw(Painter& painter, const Context& context) const override {
        // Bones are placed in the world, not in this object's space.
        const Affine ownView = painter.view;
        painter.view = ownView * GetTransform().ToWorld().Inverse();
        GetObject().Get<Skeleton>()->Paint(painter, context.tint);
        painter.view = ownView;
    }
};

}  // namespace engine
