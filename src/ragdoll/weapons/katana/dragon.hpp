#pragma once

#include "core/prelude.hpp"
#include "engine/physics/collider.hpp"

namespace game {

/// Flies at one speed, and bends toward the direction that it is given.
class Dragon final : public Component {
public:
    float maxSpeed = 50;
    float steer = 15;  ///< The share of the turn that it makes, for each second of a frame.
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;

    /// With zero it flies straight on.
    void Move(Vec2 direction) { m_direction = direction; }

private:
    void OnFrame() override;

    Vec2 m_direction{1, 0};
};

}  // namespace game
