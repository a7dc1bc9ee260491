#pragma once

#include "core/prelude.hpp"

namespace game {

/// An area around its object in which pickups may appear.
class PointRandom : public Component {
public:
    virtual Vec2 GetRandomPosition() const = 0;
};

class PointRandomCircle final : public PointRandom {
public:
    float radius = 5;

    Vec2 GetRandomPosition() const override {
        // The root keeps the points from crowding at the centre.
        const float distance = radius * std::sqrt(Random::Value());
        return GetTransform().Position2D() + engine::DirectionOf(Random::Range(0.0f, 360.0f)) * distance;
    }
};

class PointRandomRectange final : public PointRandom {
public:
    Vec2 size{2, 2};

    Vec2 GetRandomPosition() const override {
        return GetTransform().Position2D() + size * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    }
};

}  // namespace game
