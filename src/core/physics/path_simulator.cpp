#include "core/physics/path_simulator.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/physics_3d.hpp"

namespace game {

template <class Vector>
SimulatorPhysicWithDistance<Vector> SimulatorPhysicWithDistance<Vector>::CreateWithDefault() {
    SimulatorPhysicWithDistance simulator;
    simulator.TakeWorldSettings();
    return simulator;
}

template <class Vector>
void SimulatorPhysicWithDistance<Vector>::TakeWorldSettings() {
    if constexpr (Vector::length() == 2) {
        gravity = engine::Physics::Gravity();
    } else {
        gravity = State<engine::World3D>().gravity;
    }
    fixedDeltaTime = Time::FixedStep();
}

template <class Vector>
const std::vector<Vector>& SimulatorPhysicWithDistance<Vector>::CalculateListPos() {
    listPosCalculated.assign(1, startPos);
    Vector velocity = startVelocity;
    float travelled = 0;
    while (travelled < maxDistance && listPosCalculated.size() <= kMostSteps) {
        velocity += gravity * fixedDeltaTime;
        listPosCalculated.push_back(listPosCalculated.back() + velocity * fixedDeltaTime);
        travelled += glm::length(velocity * fixedDeltaTime);
    }
    return listPosCalculated;
}

template <class Vector>
void SimulatorPhysicWithDistance<Vector>::DrawLineRenderer(engine::LineRenderer& lineRenderer) const {
    lineRenderer.points.clear();
    for (const Vector& position : listPosCalculated) {
        if constexpr (Vector::length() == 2) {
            lineRenderer.points.emplace_back(position, 0);
        } else {
            lineRenderer.points.push_back(position);
        }
    }
}

template class SimulatorPhysicWithDistance<Vec2>;
template class SimulatorPhysicWithDistance<Vec3>;

}  // namespace game
