/*
 * Builds collider outlines from circles and convex polygons. Box and Capsule reuse the other
 * builders, and + lists both outlines' pieces side by side, even where they overlap.
 */
#include "engine/physics/shape.hpp"

#include <box2d/b2_settings.h>

#include <stdexcept>

namespace engine {

Shape Shape::Circle(float radius, Vec2 center) {
    return {{Piece{{center}, radius}}};
}

Shape Shape::Box(Vec2 size, Vec2 center, float angle) {
    // Half the size, since the corners lie at 1 and -1: a width of 4 reaches 2 to each side.
    const Affine box = Affine::At(center, angle, size / 2.0f);
    return Polygon({box.Point({-1, -1}), box.Point({1, -1}), box.Point({1, 1}), box.Point({-1, 1})});
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) {
    return Box({glm::distance(from, to), 2 * radius}, (from + to) / 2.0f, AngleOf(to - from)) + Circle(radius, from) +
           Circle(radius, to);
}

Shape Shape::Polygon(const std::vector<Vec2>& corners) {
    if (corners.size() < 3) throw std::invalid_argument("A polygon needs three corners");
    // Box2D limits the corners of a polygon, so a larger one becomes a fan of them.
    Shape shape;
    // With a limit of 8, ten corners give the pieces 0, 1 to 7 and 0, 7 to 9. The steps of 6 make
    // neighbours share corner 7, so no gap is left.
    for (std::size_t first = 1; first + 1 < corners.size(); first += b2_maxPolygonVertices - 2) {
        Piece& piece = shape.pieces.emplace_back(Piece{{corners.front()}});
        for (std::size_t index = first; index < std::min(corners.size(), first + b2_maxPolygonVertices - 1); ++index) {
            piece.points.push_back(corners[index]);
        }
    }
    return shape;
}

Shape Shape::operator+(const Shape& other) const {
    Shape both = *this;
    both.pieces.insert(both.pieces.end(), other.pieces.begin(), other.pieces.end());
    return both;
}

}  // namespace engine
