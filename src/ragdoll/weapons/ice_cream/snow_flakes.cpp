#include "ragdoll/weapons/ice_cream/snow_flakes.hpp"

#include "ragdoll/weapons/ice_cream/ice_mountain.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void SnowFlakes::Fire(Vec2 directionNormalized, float force) const {
    rigidbody2D->AddForce(directionNormalized * force * rigidbody2D->mass, engine::ForceMode::Impulse);
    vfx->Play();
}

void SnowFlakes::OnContactBegin(const engine::Contact&) {
    const IceMountain& mountain = *iceMountainTemplate.InstantiateAt(rigidbody2D->Position()).Get<IceMountain>();
    // The thrower may have been cleared away during the flight.
    if (ragdollPartManagerOwner) mountain.collisionImpulseForce->IgnoreRagdollPartManager(*ragdollPartManagerOwner);
    for (const auto& collider : m_listIgnoreCollisionForMountain) {
        if (collider) collider->IgnoreCollision(*mountain.collider2D);
    }
    mountain.StartScale();

    vfx->Stop();
    LeaveBehind(vfx->GetObject(), 3);
    GetObject().Destroy();  // It hears no second contact of this step, so there is only one mountain.
}

}  // namespace game
