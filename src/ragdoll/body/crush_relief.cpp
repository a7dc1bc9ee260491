/*
 * When a fighter pressed against this obstacle has a hinge stretched past the limit, the touching
 * collider stops colliding with that fighter's parts and whatever is jointed to them.
 */
#include "ragdoll/body/crush_relief.hpp"

#include <algorithm>

#include "engine/physics/contact.hpp"
#include "engine/physics/joints.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

void CrushRelief::OnContactStay(const engine::Contact& contact) {
    const auto fighter = contact.object->GetInParent<RagdollPartManager>();
    if (!fighter) return;
    const auto hinges = fighter->GetObject().GetAllInChildren<engine::HingeJoint>();
    if (std::ranges::none_of(hinges, [this](const auto& hinge) { return hinge->Gap() > widestGap; })) return;
    for (const auto& body : fighter->JointedBodies()) {
        // Nothing here turns the collision on again.
        for (const auto& collider : body->Colliders()) contact.ownCollider->IgnoreCollision(*collider);
    }
}

}  // namespace game
