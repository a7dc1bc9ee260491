#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// The 2D world as a whole. Queries see triggers too.
namespace Physics {

Vec2 Gravity();
void SetGravity(Vec2 gravity);

void IgnoreLayerCollision(Layer a, Layer b);

/// The nearest hit. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());

/// Each collider once, oldest first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

/// Processor time spent inside Box2D's steps so far, for benchmarks.
double SolverSeconds();

}  // namespace Physics
}  // namespace engine
