#pragma once

#include "core/prelude.hpp"
#include "engine/draw/line_renderer.hpp"
#include "engine/draw/sprite.hpp"

namespace game {

/// Strings links along a two-point line in the world, from its far end, so that they run out with what hangs there.
class ChainLinks final : public engine::Renderer {
public:
    Ref<engine::LineRenderer> line;
    engine::Sprite link;
    float spacing = 0.9f;

private:
    void Draw(engine::Painter& painter) override;
};

}  // namespace game
