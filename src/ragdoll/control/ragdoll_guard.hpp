#pragma once

#include "ragdoll/looks/facing.hpp"

namespace game {

/// Holds a fighter's weapon up until it first aims, so that it doesn't wait for the fight with its arms hanging.
class RagdollGuard final : public Component {
public:
    Ref<RagdollFacing> facing;
    float force = 12;  ///< The muscles' rate.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The angles are those of a fighter that faces right.
    void Hold(const RagdollPart& upper, const RagdollPart& lower, Vec2 angles) const;
};

}  // namespace game
