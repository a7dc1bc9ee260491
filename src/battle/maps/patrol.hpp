#pragma once

#include "core/prelude.hpp"
#include "engine/physics/body.hpp"

namespace game {

/// Carries the kinematic body on its object from one point to another and back, slowing towards each end.
class Patrol final : public Component {
public:
    Vec2 from;
    Vec2 to;
    float period = 8;  ///< Seconds for both ways.

private:
    void OnPhysicsStep() override {
        m_phase = glm::fract(m_phase + Time::Delta() / period);
        const float along = (1 - std::cos(2 * engine::kPi * m_phase)) / 2;
        GetObject().Get<engine::Body>()->MovePosition(engine::Lerp(from, to, along));
    }

    float m_phase = 0;
};

}  // namespace game
