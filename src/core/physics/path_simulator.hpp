#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/draw/line_renderer.hpp"

namespace game {

/// Predicts a launched body's flight, step by step as the physics would move it.
template <class Vector>
class SimulatorPhysicWithDistance {
public:
    /// Ends the path of a body that goes nowhere.
    static constexpr std::size_t kMostSteps = 10'000;

    Vector startPos;
    Vector startVelocity{Vec3(45, 45, 0)};
    float maxDistance = 5;
    Vector gravity;
    float fixedDeltaTime = 0.02f;
    std::vector<Vector> listPosCalculated;

    /// With the world's present gravity and step.
    static SimulatorPhysicWithDistance CreateWithDefault();
    void TakeWorldSettings();

    /// Up to the first point at which the path is maxDistance long.
    const std::vector<Vector>& CalculateListPos();
    void DrawLineRenderer(engine::LineRenderer& lineRenderer) const;
};

using SimulatorPhysic2DWithDistance = SimulatorPhysicWithDistance<Vec2>;
using SimulatorPhysic3DWithDistance = SimulatorPhysicWithDistance<Vec3>;

}  // namespace game
