/*
 * Pushes the bodies found in a circle outwards, with an impulse that falls off linearly with
 * distance. The pushes are gathered and reported in a single event at the end, even if there were
 * none.
 */
#include "ragdoll/damage/explosion_2d_simulation.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void Explosion2DSimulation::Explosion(Vec3 center) {
    std::vector<Explosion2DInfo> pushed;
    for (const auto& collider : engine::Physics::OverlapCircle(center, explosionRadius, targetLayer)) {
        const Ref<engine::Body> body = collider->AttachedBody();
        if (!body || listIgnore.Contains(body)) continue;

        const Vec2 offset = collider->GetTransform().Position() - center;
        const float distance = glm::length(offset);
        // At radius 30, a distance of 15 gives 0.5 and an impulse of 50 by default. A large
        // collider can reach into the circle from 36 away, which gives -0.2.
        const float delta = 1 - distance / explosionRadius;
        const float magnitude = engine::Lerp(explosionForceMin, explosionForceMax, delta);
        const Vec2 force = engine::Normalized(offset) * magnitude;
        body->AddForce(force, engine::ForceMode::Impulse);
        pushed.push_back({body, force, magnitude, distance, delta});
    }
    onExplosion.Invoke(pushed);
}

}  // namespace game
