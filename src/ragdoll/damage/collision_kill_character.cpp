/*
 * Looks up the parents of whatever touches the hazard for hit points, a controller and body parts,
 * and handles each one it finds. A solid contact is passed on whatever its tag, a trigger only for
 * body parts.
 */
#include "ragdoll/damage/collision_kill_character.hpp"

#include "core/util/libraries.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/control/ragdoll_controller.hpp"
#include "ragdoll/damage/character_hp.hpp"

namespace game {

void CollisionKillCharacter::Kill(const SceneObject& object) {
    // Several parts may touch in turn. Hit points already at zero ignore the call, so the death is
    // announced only once.
    if (const auto hp = object.GetInParent<CharacterHp>()) hp->Dead();
    if (const auto controller = object.GetInParent<RagdollController>()) controller->DeactiveController();
    if (const auto parts = object.GetInParent<RagdollPartManager>()) parts->DoVelocityX(0, 2);
}

void CollisionKillCharacter::OnContactBegin(const engine::Contact& contact) {
    Kill(*contact.object);
}

void CollisionKillCharacter::OnTriggerBegin(engine::Collider& other) {
    if (other.GetObject().tag == TagLibrary::BodyPart) Kill(other.GetObject());
}

}  // namespace game
