/*
 * Times how long scenery has blocked a piece on its way home, then switches off their collisions
 * and remembers that scenery in m_passed. Each step first restores what the piece has cleared,
 * then looks for a new blockage. The ray towards home serves both parts.
 */
#include "ragdoll/weapons/way_home.hpp"

#include <algorithm>

#include "core/util/libraries.hpp"
#include "engine/physics/physics.hpp"

namespace game {
namespace {

constexpr float kPatience = 1;  ///< Seconds.

Ref<engine::Collider> SceneryBetween(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const auto hit = engine::Physics::Raycast(from, way, glm::length(way), LayerLibrary::Environment());
    return hit && !hit->collider->isTrigger ? hit->collider : nullptr;
}

bool Overlaps(engine::Body& piece, const Ref<engine::Collider>& scenery) {
    return std::ranges::any_of(piece.Colliders(), [&](const Ref<engine::Collider>& collider) {
        const engine::Rect bounds = collider->Bounds();
        // Bounds of 2 by 0.5 give a radius of 1, so scenery near the thin side still counts as
        // overlapping.
        const float radius = std::max(bounds.Size().x, bounds.Size().y) / 2;
        const auto around = engine::Physics::OverlapCircle(bounds.Center(), radius, LayerLibrary::Environment());
        return std::ranges::find(around, scenery) != around.end();
    });
}

bool Ignores(engine::Body& piece, const engine::Collider& scenery) {
    return std::ranges::any_of(piece.Colliders(), [&](const auto& collider) { return collider->Ignores(scenery); });
}

}  // namespace

void WayHome::Step(engine::Body& piece, Vec2 home, bool seeking) {
    // Most steps: nothing to let through, and nothing passed through to make solid again.
    if (!seeking && m_passed.empty()) {
        m_blockedFor = 0;
        return;
    }
    const Ref<engine::Collider> between = SceneryBetween(piece.Position(), home);
    // Scenery stays passable while it lies on the way home or touches the piece; made solid
    // earlier, it could trap the piece again. An empty reference has nothing left to restore.
    std::erase_if(m_passed, [&](const Ref<engine::Collider>& scenery) {
        if (!scenery) return true;
        if (scenery == between || Overlaps(piece, scenery)) return false;
        Pass(piece, *scenery, false);
        return true;
    });

    // What it already passes through for other reasons it is not kept from, and must go on passing through.
    const bool blocked = seeking && between && !Ignores(piece, *between);
    // The time belongs to being blocked, not to one collider: if the blocker changes midway, the
    // count runs on.
    m_blockedFor = blocked ? m_blockedFor + Time::FixedStep() : 0;
    // Getting past this line means that blocked held in this very step, so between is not null
    // below.
    if (m_blockedFor < kPatience) return;
    m_blockedFor = 0;
    Pass(piece, *between, true);
    m_passed.push_back(between);
}

void WayHome::Pass(engine::Body& piece, engine::Collider& scenery, bool pass) {
    for (const auto& collider : piece.Colliders()) collider->IgnoreCollision(scenery, pass);
}

}  // namespace game
