#pragma once

#include <vector>

#include "engine/physics/body.hpp"

namespace engine {

/// Pushes and slows each body that overlaps a trigger on its object, once a step.
class AreaEffector final : public Component {
public:
    Vec2 force;  ///< In the world.
    /// Like a body's own drag, and on top of it.
    float linearDrag = 0;
    float angularDrag = 0;

private:
    void OnDisable() override { m_inside.clear(); }
    void OnTriggerBegin(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnPhysicsStep() override;

    std::vector<Ref<Body>> m_inside;
};

}  // namespace engine
