#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/draw/renderer.hpp"

namespace game {

/// The sky and the landscape behind a map, without end to either side. Ridges are triangles, not pictures, so that
/// zooming never has to rasterise anything large.
class Backdrop final : public engine::Renderer {
public:
    struct Prop {
        engine::Sprite sprite;
        Vec2 position;
        float scale = 1;
    };

    struct Layer {
        float distance = 0;       ///< 0 moves with the map, 1 with the camera.
        float period = 100;       ///< The layer repeats after this width.
        float drift = 0;          ///< Units a second.
        Color color;              ///< Of the ridge, and the props' tint.
        std::vector<Vec2> ridge;  ///< From left to right, one period wide.
        std::vector<Prop> props;
    };

    Color horizon;
    Color zenith;
    Color underground;          ///< Seen in pits.
    std::vector<Layer> layers;  ///< From far to near.

private:
    void Draw(engine::Painter& painter) override;
};

}  // namespace game
