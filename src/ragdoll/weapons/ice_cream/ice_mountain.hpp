#pragma once

#include "engine/sound/sound_entry.hpp"
#include "ragdoll/damage/collision_impulse_force.hpp"

namespace game {

/// Grows upright out of nothing, shoving aside whatever is there.
class IceMountain final : public Component {
public:
    Ref<engine::Collider> collider2D;
    float destroyAfterScale = 5;  ///< Seconds from the start of the growth.
    float iceMountainScale = 3.5f;
    float iceMountainScaleDuration = 2;  ///< Seconds.
    Ref<CollisionImpulseForce> collisionImpulseForce;
    engine::SoundEntry startScaleSfx;

    void StartScale() const;
};

}  // namespace game
