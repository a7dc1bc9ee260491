#pragma once

#include <utility>

#include "engine/draw/renderer.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

/// Draws a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite initial = {}, int order = 0) : sprite(std::move(initial)) { sortingOrder = order; }

    Sprite sprite;
    Color color;

private:
    void Draw(Painter& painter) override { painter.DrawSprite(sprite, GetTransform().ToWorld(), color); }
};

}  // namespace engine
