/*
 * Finds overlapping spheres by testing every pair of enabled colliders at each step, without a
 * solver. Colliders enter and leave the world's list as they are enabled and disabled. Step
 * compares the new overlaps with those of the step before to tell begin, stay and end apart, and
 * Report passes each to the components on both objects.
 */
#include "engine/physics/physics_3d.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

bool Overlap(const Collider3D& a, const Collider3D& b) {
    const auto radius = [](const Collider3D& sphere) {
        // Mirroring gives a negative scale, which must not shrink the sphere: radius 0.5 under
        // scale (1, -2, 1) becomes 1.
        const Vec3 scale = glm::abs(sphere.GetTransform().Scale());
        return sphere.radius * std::max({scale.x, scale.y, scale.z});
    };
    return glm::distance(a.GetTransform().Position(), b.GetTransform().Position()) <= radius(a) + radius(b);
}

}  // namespace

void Collider3D::OnEnable() {
    State<World3D>().m_colliders.push_back(this);
}

void Collider3D::OnDisable() {
    std::erase(State<World3D>().m_colliders, this);
}

void World3D::Step() {
    const std::vector<Pair> before = std::exchange(m_overlaps, {});
    for (auto first = m_colliders.begin(); first != m_colliders.end(); ++first) {
        // Starting after the first yields each pair once. The list keeps its order, so a lasting
        // pair comes out the same way round and can be compared with the earlier one.
        for (auto second = first + 1; second != m_colliders.end(); ++second) {
            if (Overlap(**first, **second)) m_overlaps.emplace_back(*first, *second);
        }
    }

    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
    };
    // Reports start only once all overlaps are found, so a callback that enables or disables
    // colliders can't upset the loops above.
    for (const Pair& pair : before) {
        if (!holds(m_overlaps, pair)) Report(pair, &Component::OnTriggerEnd3D, &Component::OnContactEnd3D);
    }
    for (const Pair& pair : m_overlaps) {
        if (holds(before, pair)) {
            Report(pair, &Component::OnTriggerStay3D, &Component::OnContactStay3D);
        } else {
            Report(pair, &Component::OnTriggerBegin3D, &Component::OnContactBegin3D);
        }
    }
}

void World3D::Report(const Pair& pair, void (Component::*onTrigger)(Collider3D&),
                     void (Component::*onContact)(const Contact3D&)) {
    for (const Contact3D& contact : {Contact3D{pair.second, pair.first}, Contact3D{pair.first, pair.second}}) {
        // Both colliders and the component count are checked anew on each pass, since the
        // component just called may have destroyed or removed something.
        for (std::size_t index = 0; contact.collider && contact.ownCollider; ++index) {
            const SceneObject& object = contact.ownCollider->GetObject();
            if (index >= object.ComponentCount()) break;
            Component& component = object.ComponentAt(index);
            if (!component.IsActiveAndEnabled()) continue;
            // One trigger is enough to make both sides get the trigger call.
            const bool trigger = contact.collider->isTrigger || contact.ownCollider->isTrigger;
            Guard([&] { trigger ? (component.*onTrigger)(*contact.collider) : (component.*onContact)(contact); });
        }
    }
}

}  // namespace engine
