#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/draw/renderer.hpp"

namespace game {

/// The colours of solid ground.
struct TerrainStyle {
    Color outline;
    Color soil;
    Color speck;
    Color turf;
    bool masonry = false;  ///< Then the specks are bricks, not pebbles.
};

/// Draws a map's solid pieces as one outlined mass of speckled soil, with turf on the sides that face up.
class TerrainRenderer final : public engine::Renderer {
public:
    /// Convex and counter-clockwise, in the world.
    using Piece = std::vector<Vec2>;

    TerrainStyle style;
    std::vector<Piece> pieces;

private:
    void Draw(engine::Painter& painter) override;

    void DrawSpecks(engine::Painter& painter, const Piece& piece) const;
    void DrawTurf(engine::Painter& painter, float width, Color color) const;
};

}  // namespace game
