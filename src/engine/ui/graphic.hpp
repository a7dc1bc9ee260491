#pragma once

#include "engine/draw/painter.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    struct Context {
        Rect rect;
        Color tint;           ///< The graphic's colour and tint, faded by the alpha groups.
        float pixelsPerUnit;  ///< Leaves out the objects' own scales, so that a tween of them rasterises nothing.
        bool steady;          ///< Whether pixelsPerUnit stays as it is from frame to frame.
    };

    Color color;
    Color tint;  ///< Multiplies the colour. A control shows its state with it.
    /// Whether it covers what is behind it for presses too. Controls always do.
    bool blocksPointer = false;

    /// The painter's view is the object's own space. May be skipped in any frame, so it must not change the game.
    virtual void Draw(Painter& painter, const Context& context) const = 0;
};

}  // namespace engine
