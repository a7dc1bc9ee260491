#pragma once

#include "core/physics/path_simulator.hpp"

namespace game {

/// Draws, every frame, the flight of a body launched along one of its object's axes.
template <class Vector>
class VisualizationPhysicWithDistance : public Component {
public:
    float maxDistance = 5;
    float startVelocityMagnitude = 45;
    Ref<engine::LineRenderer> lineRenderer;

protected:
    void ShowPathAlong(Vec3 axis) {
        m_simulator.TakeWorldSettings();
        m_simulator.startPos = GetTransform().Position();
        m_simulator.maxDistance = maxDistance;
        m_simulator.startVelocity = axis * startVelocityMagnitude;
        m_simulator.CalculateListPos();
        m_simulator.DrawLineRenderer(*lineRenderer);
    }

    SimulatorPhysicWithDistance<Vector> m_simulator;
};

/// A press launches a ball along the path.
class VisualizationPhysic2DWithDistance final : public VisualizationPhysicWithDistance<Vec2> {
public:
    enum class AxisType { Up, Right };

    AxisType axisType = AxisType::Right;
    Template ballTemplate;  ///< With a body of mass 1.

private:
    void OnFrame() override;
};

class VisualizationPhysic3DWithDistance final : public VisualizationPhysicWithDistance<Vec3> {
public:
    enum class AxisType { Up, Right, Foward };

    AxisType axisType = AxisType::Foward;

private:
    void OnFrame() override;
};

}  // namespace game
