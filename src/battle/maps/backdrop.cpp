/*
 * Paints a view in depth order: the sky gradient down to ground level, then the layers in their
 * stored order, then the underground fill over whatever reaches below. Each layer gets a scale and
 * an origin from the visible area, and is stamped side by side until the view is covered. Nothing
 * is kept between frames, as drift comes from the clock.
 */
#include "battle/maps/backdrop.hpp"

namespace game {
namespace {

using engine::Affine;
using engine::Painter;
using engine::Rect;

constexpr float kGroundLevel = -1.5f;
/// The short side of the view at which layers have their own size.
constexpr float kNearView = 28;

void DrawRidge(Painter& painter, const Backdrop::Layer& layer, const Affine& placement, float bottom) {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    std::vector<engine::LinePoint> crest;
    for (const Vec2& local : layer.ridge) {
        const Vec2 point = placement.Point(local);
        const int top = static_cast<int>(vertices.size());
        // Each crest point adds two vertices, upper then lower. At the second point `top` is 2,
        // giving triangles 0, 1, 2 and 1, 3, 2, which fill the strip back to the first.
        if (top > 0) indices.insert(indices.end(), {top - 2, top - 1, top, top - 1, top + 1, top});
        vertices.push_back({point, layer.color});
        // Where the crest dips under `bottom`, the strip shrinks to no height instead of turning
        // over.
        vertices.push_back({{point.x, std::min(bottom, point.y)}, layer.color});
        crest.push_back({point, 2 / painter.view.LargestScale(), layer.color});
    }
    painter.DrawTriangles(vertices, indices);
    painter.DrawLine(crest);  // Smooths the edge.
}

void DrawLayer(Painter& painter, const Backdrop::Layer& layer, const Rect& view) {
    // The farther a layer is, the more it keeps its size and place on the screen.
    const float scale = glm::mix(1.0f, std::min(view.Size().x, view.Size().y) / kNearView, layer.distance);
    // Wrapping at one period moves the layer by exactly one copy's width, so the jump can't be
    // seen.
    const auto drifted = static_cast<float>(std::fmod(Time::Now() * layer.drift, layer.period));
    const Vec2 origin{view.Center().x * layer.distance + drifted * scale, std::max(view.min.y, 0.0f) * layer.distance};

    const float width = layer.period * scale;
    const auto repeatAt = [&](float x) { return static_cast<int>(std::round((x - origin.x) / width)); };
    for (int repeat = repeatAt(view.min.x); repeat <= repeatAt(view.max.x); ++repeat) {
        const Affine placement = Affine::At(origin + Vec2(width * static_cast<float>(repeat), 0), 0, Vec2(scale));
        for (const Backdrop::Prop& prop : layer.props) {
            painter.DrawSprite(prop.sprite, placement * Affine::At(prop.position, 0, Vec2(prop.scale)), layer.color);
        }
        DrawRidge(painter, layer, placement, std::max(view.min.y, kGroundLevel));
    }
}

}  // namespace

void Backdrop::Draw(Painter& painter) {
    const Rect view = painter.VisibleArea();
    const float ground = std::max(view.min.y, kGroundLevel);
    painter.FillRect({{view.min.x, ground}, view.max}, horizon, zenith);
    for (const Layer& layer : layers) DrawLayer(painter, layer, view);
    painter.FillRect({view.min, {view.max.x, ground}}, underground, underground);
}

}  // namespace game
