#pragma once

#include "engine/physics/body.hpp"
#include "engine/scene/layers.hpp"
#include "ragdoll/damage/ignore_list.hpp"

namespace game {

/// What a blast did to one collider.
struct Explosion2DInfo {
    Ref<engine::Body> target;
    Vec2 force;
    float forceMagnitude = 0;
    float distance = 0;  ///< To the collider's object.
    float delta = 0;     ///< 1 at the centre, 0 at the rim, and less beyond it.
};

/// Pushes the bodies around a point away from it, once for each of their colliders in range.
class Explosion2DSimulation {
public:
    float explosionRadius = 30;
    float explosionForceMin = 0;    ///< The impulse at the rim.
    float explosionForceMax = 100;  ///< The impulse at the centre.
    engine::LayerMask targetLayer;
    IgnoreList<engine::Body> listIgnore;  ///< Neither pushed nor reported.
    Event<const std::vector<Explosion2DInfo>&> onExplosion;

    void Explosion(Vec3 center);

    void AddIgnore(engine::Body& body) { listIgnore.Add(body); }
    void AddListIgnore(const std::ranges::range auto& bodies) { listIgnore.AddAll(bodies); }
    void SetListIgnore(const std::ranges::range auto& bodies) { listIgnore.Assign(bodies); }
};

}  // namespace game
