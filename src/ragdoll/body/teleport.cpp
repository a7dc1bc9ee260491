/*
 * Moves a fighter to a point or, if it would not fit there, to a place close by. The present pose
 * is reduced to circles around the torso, and FindRoom tries them at the point and then on growing
 * rings around it. Only when a place is settled does the fighter move, and the weapon and trails
 * are dealt with after that.
 */
#include "ragdoll/body/teleport.hpp"

#include <algorithm>

#include "core/util/libraries.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"

namespace game {
namespace {

constexpr int kFarthestDetour = 12;
constexpr int kDirections = 12;

/// A circle around a part or a weapon, seen from the torso.
struct Bulk {
    Vec2 offset;
    float radius;
};

std::vector<Bulk> BulksOf(const RagdollPartManager& fighter) {
    std::vector<Bulk> bulks;
    for (const auto& body : fighter.JointedBodies()) {
        for (const auto& collider : body->Colliders()) {
            // Triggers block nothing, so they need no room.
            if (collider->isTrigger) continue;
            const engine::Rect bounds = collider->Bounds();
            // Half the longer side: a box of 2 by 0.5 gets a radius of 1, which asks for more room
            // than its short side needs.
            bulks.push_back({bounds.Center() - fighter.BodyPoint(), std::max(bounds.Size().x, bounds.Size().y) / 2});
        }
    }
    return bulks;
}

bool IsBlocked(const RagdollPartManager& fighter, Vec2 center, float radius) {
    return std::ranges::any_of(engine::Physics::OverlapCircle(center, radius), [&](const auto& other) {
        // The fighter may still stand near the place being tested, and must not count as its own
        // obstacle.
        return !other->isTrigger && !other->GetObject().IsWithin(fighter.GetObject());
    });
}

bool IsWalledOff(Vec2 from, Vec2 direction, float distance) {
    // Without this, a place with room on the far side of a wall or floor would be accepted.
    const auto hit = engine::Physics::Raycast(from, direction, distance, LayerLibrary::Environment());
    return hit && !hit->collider->isTrigger;
}

/// Failing a place where all of it fits, the one where most of it does.
Vec2 FindRoom(const RagdollPartManager& fighter, Vec2 point) {
    const std::vector<Bulk> bulks = BulksOf(fighter);
    const auto blockedAt = [&](Vec2 torso) {
        return std::ranges::count_if(
            bulks, [&](const Bulk& bulk) { return IsBlocked(fighter, torso + bulk.offset, bulk.radius); });
    };
    Vec2 best = point;
    auto fewest = blockedAt(point);
    // Rings run from near to far, and the search ends after the first one that yields a place with
    // nothing blocked.
    for (int detour = 1; detour <= kFarthestDetour && fewest > 0; ++detour) {
        for (int turn = 0; turn < kDirections; ++turn) {
            // Directions go 90, 120, 150 degrees and so on, beginning straight up.
            const Vec2 direction = engine::DirectionOf(90 + 360.0f * static_cast<float>(turn) / kDirections);
            if (IsWalledOff(point, direction, static_cast<float>(detour))) continue;
            const Vec2 place = point + direction * static_cast<float>(detour);
            // Strictly fewer, so that among equals the earlier and thus nearer place wins.
            if (const auto blocked = blockedAt(place); blocked < fewest) {
                fewest = blocked;
                best = place;
            }
        }
    }
    return best;
}

}  // namespace

void Teleport(const RagdollPartManager& fighter, Vec2 point) {
    fighter.SetPosition(FindRoom(fighter, point));
    if (const auto arms = fighter.GetObject().Get<WeaponManager>(); arms && arms->currentWeapon) {
        arms->currentWeapon->OnOwnerTeleported();
    }
    // Cleared after the move, or the trails would draw a streak from the old place to the new one.
    engine::TrailRenderer::ClearAll(fighter.GetObject());
}

}  // namespace game
