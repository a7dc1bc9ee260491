#pragma once

#include "core/prelude.hpp"
#include "engine/physics/joints.hpp"

// Operations for whoever lays a map out in code. The running game calls none of them.
namespace game {

/// Lengthens a chain to the right, each link hanging on the one before it.
class CreateJoint final : public Component {
public:
    Ref<engine::DistanceJoint> firstJoint;
    int number = 0;  ///< Of links to add.
    float distanceBetweenJoint = 0;

    /// The new links copy the first one's body, joint, collider and sprite.
    void CreateBridgeJoint() const;
};

/// Numbers the sprites on its object's children from 0, so that each lies over the one before it.
class SetOrderInLayer final : public Component {
public:
    void SetOrder() const;
};

}  // namespace game
