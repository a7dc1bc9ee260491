/*
 * Turns sprites and boxes into meshes, polygons and lines for the painter. A sprite with a border
 * goes through DrawSliced and one without through DrawPlain, which shares DrawFan with RawImage; a
 * box is filled and outlined along one rounded edge. Each route drops a target that has no area or
 * lies outside the painter's visible area. Rectangles are in the object's own space, and
 * pixelsPerUnit is used to choose the sprite resolution and the number of curve steps.
 */
#include "engine/ui/image.hpp"

#include <array>
#include <vector>

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed in order
// around the quad.
constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

std::vector<Vec2> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// Moves the edges of an upright rectangle onto whole pixels, where its picture stays sharp.
Rect Snapped(const Rect& rect, const Affine& view, const Graphic::Context& context) {
    // True only while the object is neither turned nor scaled by itself, since pixelsPerUnit
    // leaves such scales out. In a tween, snapping would make the picture jump from pixel to
    // pixel.
    const bool atRest = glm::distance(view.x, Vec2(context.pixelsPerUnit, 0)) < 1e-4f;
    if (!context.steady || !atRest) return rect;
    // Only `min` is rounded, and both corners move by the same shift, so the size stays as it is.
    // At 2 pixels per unit and no offset, a `min.x` of 3.3 lies at pixel 6.6, goes to 7 and gives
    // a shift of 0.2.
    const Vec2 shift = view.Inverse().Point(glm::round(view.Point(rect.min))) - rect.min;
    return {rect.min + shift, rect.max + shift};
}

/// Shows the part `source` of the sprite in `target`, as a fan through points given in fractions of both.
void DrawFan(Painter& painter, const Graphic::Context& context, const Sprite& sprite, const Rect& source,
             const Rect& target, const std::vector<Vec2>& fractions) {
    if (!HasArea(target) || !target.Overlaps(painter.VisibleArea())) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Vec2& fraction : fractions) {
        const int last = static_cast<int>(vertices.size());
        vertices.push_back({PointOf(target, fraction), context.tint, PointOf(source, fraction)});
        // From the third point on, each one closes a triangle with the first point and the one
        // before: four corners give 0, 1, 2 and 0, 2, 3. So the first point must see all the
        // others, as a wedge's centre does.
        if (last >= 2) indices.insert(indices.end(), {0, last - 1, last});
    }
    // The axis that is stretched more decides the resolution, so that neither gets blurred.
    const Vec2 magnification = target.Size() / source.Size();
    painter.DrawSpriteMesh(sprite, context.pixelsPerUnit * std::max(magnification.x, magnification.y), context.steady,
                           vertices, indices);
}

/// The centre of the unit square, and then its edge, clockwise from the top for that share of a turn.
std::vector<Vec2> Wedge(float share) {
    const auto onEdge = [](float angle) {
        // DirectionOf counts counter-clockwise from the right, so 0 here becomes 90, which is up.
        // Dividing by twice the larger component reaches the edge of the unit square: 45 degrees
        // gives its corner (1, 1).
        const Vec2 direction = DirectionOf(90 - angle);
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> points{Anchor::Center};
    // Steps of 45 degrees meet every corner, so the straight lines between points follow the
    // square's edge. A share of 0.3 gives points at 0, 45 and 90 degrees, and then the last one at
    // 108.
    for (float angle = 0; angle < 360 * share; angle += 45) points.push_back(onEdge(angle));
    points.push_back(onEdge(360 * share));
    return points;
}

/// Counter-clockwise, from the middle of the right side.
std::vector<Vec2> RoundedEdge(const Rect& rect, float inset, float radius, float pixelsPerUnit) {
    // The inset comes off the radius too, so that a line of twice that width drawn along these
    // points has the full radius on its outer side.
    const Vec2 half = rect.Size() / 2.0f - inset;
    radius = std::clamp(radius - inset, 0.0f, std::min(half.x, half.y));
    // A radius of 16 pixels gets 6 steps for each quarter turn. A sharp corner still gets one.
    const int steps = std::clamp(static_cast<int>(1.5f * std::sqrt(radius * pixelsPerUnit)), 1, 24);
    std::vector<Vec2> points{rect.Center() + Vec2(half.x, 0)};
    float angle = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 outwards = DirectionOf(angle + 90 * static_cast<float>(step) / static_cast<float>(steps));
            const Vec2 point = rect.Center() + side * (half - radius) + outwards * radius;
            // With no radius all steps of a corner fall together, and in a pill two quarter turns
            // meet in one point. Such repeats are dropped, also where the last quarter comes back
            // to the first point.
            const float nearest = std::min(glm::distance(point, points.back()), glm::distance(point, points.front()));
            if (nearest * pixelsPerUnit > 0.01f) points.push_back(point);
        }
        angle += 90;
    }
    return points;
}

void DrawBox(Painter& painter, const Box& box, const Rect& rect, const Graphic::Context& context) {
    if (!HasArea(rect) || !rect.Overlaps(painter.VisibleArea())) return;
    if (box.radius <= 0 && box.outline <= 0) return painter.FillRect(rect, context.tint, context.tint);

    // At most half the shorter side, so that the inset edge below can't turn inside out.
    const float outline = std::min({box.outline, rect.Size().x / 2, rect.Size().y / 2});
    const std::vector<Vec2> edge = RoundedEdge(rect, outline / 2, box.radius, context.pixelsPerUnit);
    // The fill ends in the middle of the outline, which is drawn over its rim afterwards.
    painter.FillPolygon(edge, context.tint);
    if (outline <= 0) return;
    // The outline keeps its own colour and takes only the fading from the tint.
    const Color color = box.outlineColor.WithAlpha(box.outlineColor.a * context.tint.a);
    std::vector<LinePoint> ring;
    ring.reserve(edge.size() + 2);
    for (const Vec2& point : edge) ring.push_back({point, outline, color});
    // Once more past the start, so that the two flat ends leave no gap on a curve.
    for (std::size_t index = 0; index < std::min<std::size_t>(2, edge.size()); ++index) {
        ring.push_back({index == 0 ? edge[0] : MoveTowards(edge[0], edge[1], outline / 4), outline, color});
    }
    painter.DrawLine(ring);
}

}  // namespace

void Image::Draw(Painter& painter, const Context& context) const {
    // Written this way round, it turns away NaN as well.
    if (!(fillAmount > 0)) return;
    if (sprite) return border > 0 ? DrawSliced(painter, context) : DrawPlain(painter, context);
    if (!box) return;
    // A stub shorter than its corners gets thinner too, or it would stick out of the full box's round end.
    const Rect filled = FilledPart(context.rect);
    // What the width lacks is taken off the height, and the other way round. A pill of 200 by 40
    // filled to 0.1 is 20 wide, which is 20 less than its corners need, so it is drawn as a circle
    // of 20 by 20.
    const float corners = std::min({2 * box->radius, context.rect.Size().x, context.rect.Size().y});
    const Vec2 lacking = glm::max(corners - filled.Size(), 0.0f);
    DrawBox(painter, *box, Rect::Around(filled.Center(), filled.Size() - Vec2(lacking.y, lacking.x)), context);
}

Rect Image::FilledPart(Rect rect) const {
    // Clockwise matches none of the cases below and leaves the rectangle whole.
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    if (fillMethod == FillMethod::FromLeft) rect.max.x -= missing.x;
    if (fillMethod == FillMethod::FromRight) rect.min.x += missing.x;
    if (fillMethod == FillMethod::FromBottom) rect.max.y -= missing.y;
    return rect;
}

void Image::DrawPlain(Painter& painter, const Context& context) const {
    const Rect source = sprite.Bounds();
    const Vec2 fit = context.rect.Size() / source.Size();
    const Rect target =
        preserveAspect ? Rect::Around(context.rect.Center(), source.Size() * std::min(fit.x, fit.y)) : context.rect;
    // The fill is cut in fractions of the whole, so the target and the source lose the same share
    // and the picture isn't squeezed.
    DrawFan(painter, context, sprite, source, Snapped(target, painter.view, context),
            fillMethod == FillMethod::Clockwise ? Wedge(Clamp01(fillAmount)) : Corners(FilledPart({{0, 0}, {1, 1}})));
}

void Image::DrawSliced(Painter& painter, const Context& context) const {
    const Rect source = sprite.Bounds();
    const Rect target = Snapped(FilledPart(context.rect), painter.view, context);
    if (!HasArea(target) || !target.Overlaps(painter.VisibleArea())) return;
    // In a target too short for both borders they shrink to half of it each, and meet instead of
    // crossing.
    const Vec2 targetBorder = glm::min(Vec2(border * borderScale), target.Size() / 2.0f);
    const auto cuts = [](const Rect& rect, Vec2 inset) {
        return std::array{rect.min, rect.min + inset, rect.max - inset, rect.max};
    };
    const auto from = cuts(source, Vec2(border / Sprite::kSvgUnits));
    const auto to = cuts(target, targetBorder);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const int here = static_cast<int>(vertices.size());
            vertices.push_back({{to[column].x, to[row].y}, context.tint, {from[column].x, from[row].y}});
            if (row == 0 || column == 0) continue;
            // Each vertex past the first row and column closes the cell below and to the left of
            // it, with four vertices to a row. Vertex 5 closes the first cell, from 0, 1, 5 and 4.
            const std::array corners{here - 5, here - 4, here, here - 1};
            for (const int corner : kQuad) indices.push_back(corners[static_cast<std::size_t>(corner)]);
        }
    }
    // The resolution follows the scale of the corners. The middle may be stretched further without
    // raising it.
    painter.DrawSpriteMesh(sprite, context.pixelsPerUnit * borderScale * Sprite::kSvgUnits, context.steady, vertices,
                           indices);
}

void RawImage::Draw(Painter& painter, const Context& context) const {
    // An empty part would give DrawFan a source of no size to divide by.
    if (!texture || !HasArea(uvRect)) return;
    const Rect whole = texture.Bounds();
    DrawFan(painter, context, texture, {PointOf(whole, uvRect.min), PointOf(whole, uvRect.max)}, context.rect,
            Corners({{0, 0}, {1, 1}}));
}

}  // namespace engine
