#pragma once

#include <utility>

#include "engine/ui/graphic.hpp"

namespace engine {

/// Shows a sprite on a canvas as a SpriteRenderer does in the world: around its pivot, at its own size, and sharp
/// however much its object is scaled. It needs no rectangle.
class SpriteGraphic final : public Graphic {
public:
    explicit SpriteGraphic(Sprite initial = {}) : sprite(std::move(initial)) {}

    Sprite sprite;

    void Draw(Painter& painter, const Context& context) const override {
        painter.DrawSprite(sprite, Affine(), context.tint);
    }
};

}  // namespace engine
