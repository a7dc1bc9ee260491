/*
 * Passes settings and queries on to the shared World, converting between the engine's units and
 * Box2D's metres. Both queries hand World::Query a bounding rectangle and a layer mask, then test
 * each fixture's exact shape in the callback.
 */
#include "engine/physics/physics.hpp"

#include "engine/base/storage.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/world.hpp"

namespace engine::Physics {

Vec2 Gravity() {
    return ToUnits(State<World>().Native().GetGravity());
}

void SetGravity(Vec2 gravity) {
    State<World>().Native().SetGravity(ToMetres(gravity));
}

void IgnoreLayerCollision(Layer a, Layer b) {
    State<World>().IgnoreLayerCollision(a, b);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    direction = Normalized(direction);
    const b2RayCastInput ray{ToMetres(origin), ToMetres(origin + direction * distance), 1};
    std::optional<RayHit> nearest;
    const Rect reach = Rect{origin, origin}.Including(origin + direction * distance);
    State<World>().Query(reach, layers, [&](b2Fixture& fixture, Collider& collider) {
        // These values stand when the origin is inside the fixture: RayCast, which finds no hit
        // from within, is then skipped, and the hit has distance 0 and a normal facing back along
        // the ray.
        b2RayCastOutput output{{-direction.x, -direction.y}, 0};
        if (!fixture.TestPoint(ray.p1) && !fixture.RayCast(&output, ray, 0)) return;
        // The fraction is of the whole ray: 0.25 of a distance of 8 is 2.
        const float along = output.fraction * distance;
        if (nearest && nearest->distance <= along) return;
        nearest = RayHit{collider, origin + direction * along, {output.normal.x, output.normal.y}, along};
    });
    return nearest;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = ToMetres(std::max(radius, 0.0f));
    const b2Transform place(ToMetres(center), b2Rot(0));
    std::vector<Ref<Collider>> found;
    State<World>().Query(Rect::Around(center, Vec2(2 * radius)), layers, [&](b2Fixture& fixture, Collider& collider) {
        if (b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform())) {
            found.emplace_back(collider);
        }
    });
    // A collider with several pieces can be found once for each. std::unique drops only
    // neighbours, so equal ids must be brought together first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

double SolverSeconds() {
    return State<World>().SolverSeconds();
}

}  // namespace engine::Physics
