#pragma once

#include <vector>

#include "engine/draw/renderer.hpp"

namespace engine {

/// Draws a line through its points. Width and colour change evenly along its length.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    bool roundEnds = false;

private:
    void Draw(Painter& painter) override;
};

}  // namespace engine
