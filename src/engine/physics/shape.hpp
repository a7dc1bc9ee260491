#pragma once

#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// A collider's outline in its object's own space: convex pieces, put together with +.
struct Shape {
    /// A circle if it has one point, else a convex polygon.
    struct Piece {
        std::vector<Vec2> points;
        float radius = 0;
    };

    std::vector<Piece> pieces;

    static Shape Circle(float radius, Vec2 center = {});
    static Shape Box(Vec2 size, Vec2 center = {}, float angle = 0);
    /// All points within `radius` of the line between the two.
    static Shape Capsule(Vec2 from, Vec2 to, float radius);
    /// Convex, with at least three corners.
    static Shape Polygon(const std::vector<Vec2>& corners);

    Shape operator+(const Shape& other) const;
};

}  // namespace engine
