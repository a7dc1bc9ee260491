/*
 * Turns the points into a ribbon for the Painter, with width and colour blended by distance
 * travelled rather than by point count, and puts discs on the ends if asked.
 */
#include "engine/draw/line_renderer.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

void LineRenderer::Draw(Painter& painter) {
    if (points.size() < 2) return;
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += glm::distance(points[index - 1], points[index]);

    const Affine toWorld = useWorldSpace ? Affine() : GetTransform().ToWorld();
    std::vector<LinePoint> line;
    line.reserve(points.size());
    float travelled = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (index > 0) travelled += glm::distance(points[index - 1], points[index]);
        // For points at 0, 1 and 4 along x, the middle one gets 1 / 4 = 0.25, a quarter of the
        // change.
        const float along = InverseLerp(0, length, travelled);
        line.push_back(
            {toWorld.Point(points[index]), Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)});
    }

    painter.DrawLine(line);
    if (!roundEnds) return;
    for (const LinePoint& end : {line.front(), line.back()}) painter.FillCircle(end.position, end.width / 2, end.color);
}

}  // namespace engine
