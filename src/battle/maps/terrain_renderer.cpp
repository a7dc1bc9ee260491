#include "battle/maps/terrain_renderer.hpp"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::Painter;
using engine::Rect;
using Piece = TerrainRenderer::Piece;

constexpr float kOutline = 0.22f;
constexpr float kTurfDepth = 1.2f;
constexpr float kSpeckSpacing = 4;
/// Ground below this is the floor of a pit, where nothing grows.
constexpr float kLowestTurf = -1;

template <class Visit>
void ForEachSide(const Piece& piece, Visit visit) {
    for (std::size_t index = 0; index < piece.size(); ++index) visit(piece[index], piece[(index + 1) % piece.size()]);
}

Vec2 Inwards(Vec2 from, Vec2 to) {
    return engine::Perpendicular(engine::Normalized(to - from));
}

bool IsDeepInside(const Piece& piece, Vec2 point) {
    bool inside = true;
    ForEachSide(piece,
                [&](Vec2 from, Vec2 to) { inside = inside && glm::dot(point - from, Inwards(from, to)) > 1.3f; });
    return inside;
}

void DrawStroke(Painter& painter, Vec2 from, Vec2 to, float width, Color color) {
    painter.DrawLine(std::array<engine::LinePoint, 2>{{{from, width, color}, {to, width, color}}});
}

/// Strokes with round ends. The strokes go first, so that the ends are drawn together in one batch.
void DrawCapsules(Painter& painter, std::span<const std::pair<Vec2, Vec2>> capsules, float width, Color color) {
    for (const auto& [from, to] : capsules) DrawStroke(painter, from, to, width, color);
    for (const auto& [from, to] : capsules) {
        painter.FillCircle(from, width / 2, color);
        painter.FillCircle(to, width / 2, color);
    }
}

/// Two numbers in 0..1 that look random but are always the same for a cell.
Vec2 Scatter(Vec2 cell) {
    return glm::fract(glm::sin(Vec2(glm::dot(cell, Vec2(17.3f, 61.9f)), glm::dot(cell, Vec2(43.7f, 29.1f)))) * 917.0f);
}

void DrawPebble(Painter& painter, Vec2 center, float size, Color color) {
    painter.FillEllipse(center, Vec2(size, size * 0.55f), color);
}

}  // namespace

void TerrainRenderer::Draw(Painter& painter) {
    const float hairline = 2 / painter.view.LargestScale();
    const float outline = 2 * kOutline + hairline;
    // Each kind of stroke and round end together, as few batches are cheaper to draw. Every corner is convex, so a
    // round end there closes the outline.
    for (const Piece& piece : pieces) {
        ForEachSide(piece, [&](Vec2 from, Vec2 to) { DrawStroke(painter, from, to, outline, style.outline); });
    }
    for (const Piece& piece : pieces) {
        for (const Vec2& corner : piece) painter.FillCircle(corner, outline / 2, style.outline);
    }
    for (const Piece& piece : pieces) {
        painter.FillPolygon(piece, style.soil);
        // Where two pieces meet, their smoothed edges would let the outline shine through.
        ForEachSide(piece, [&](Vec2 from, Vec2 to) { DrawStroke(painter, from, to, hairline, style.soil); });
    }
    for (const Piece& piece : pieces) DrawSpecks(painter, piece);
    DrawTurf(painter, kTurfDepth + 2 * kOutline, style.outline);
    DrawTurf(painter, kTurfDepth, style.turf);
}

void TerrainRenderer::DrawSpecks(Painter& painter, const Piece& piece) const {
    Rect box{piece.front(), piece.front()};
    for (const Vec2& corner : piece) box = box.Including(corner);
    const Rect view = painter.VisibleArea();
    const glm::ivec2 first = glm::floor(glm::max(box.min, view.min - 1.0f) / kSpeckSpacing);
    const glm::ivec2 last = glm::floor(glm::min(box.max, view.max + 1.0f) / kSpeckSpacing);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 cell(column, row);
            const Vec2 scatter = Scatter(cell);
            const Vec2 center = (cell + scatter * Vec2(0.6f, 0.7f)) * kSpeckSpacing;
            if (!IsDeepInside(piece, center)) continue;
            if (style.masonry) {
                painter.FillRect(Rect::Around(center, {1.6f, 0.7f}), style.speck, style.speck);
            } else {
                DrawPebble(painter, center, 0.4f + 0.3f * scatter.y, style.speck);
            }
        }
    }
}

void TerrainRenderer::DrawTurf(Painter& painter, float width, Color color) const {
    std::vector<std::pair<Vec2, Vec2>> tufts;
    for (const Piece& piece : pieces) {
        ForEachSide(piece, [&](Vec2 from, Vec2 to) {
            const Vec2 inwards = Inwards(from, to);
            if (inwards.y > -0.5f || std::max(from.y, to.y) < kLowestTurf) return;
            const Vec2 sunk = inwards * kTurfDepth / 2.0f;
            const Vec2 shortened = engine::Normalized(to - from) * kTurfDepth / 8.0f;
            tufts.emplace_back(from + sunk + shortened, to + sunk - shortened);
        });
    }
    DrawCapsules(painter, tufts, width, color);
}

}  // namespace game
