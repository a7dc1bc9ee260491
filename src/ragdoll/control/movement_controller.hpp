#pragma once

#include <vector>

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// Pushes the fighter along: on the ground each lower part twice as hard as each upper one, in the air the other way.
class MovementController final : public Component {
public:
    float moveForce = 15;
    float steering = 5;  ///< Added in full when the fighter moves straight against the wanted direction.
    float maxSpeedX = 30;
    std::vector<Ref<RagdollPart>> listPartAddForceUpper;
    std::vector<Ref<RagdollPart>> listPartAddForceLower;
    Vec2 moveDirection{0};

    void Move(Vec2 normalizedDirection) { moveDirection = normalizedDirection; }
    float CalculateSteeringForce() const;
    Vec2 CalculateFinalForce() const;

private:
    void OnStart() override { m_ragdollPartManager = GetObject().Get<RagdollPartManager>(); }
    void OnPhysicsStep() override;

    Ref<RagdollPartManager> m_ragdollPartManager;
};

}  // namespace game
