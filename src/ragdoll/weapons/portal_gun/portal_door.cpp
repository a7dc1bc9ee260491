/*
 * Moves what enters one door to the door linked to it. OnTriggerBegin sorts the arrivals: a body
 * part takes its whole fighter along, a carried object is left to its carrier, and anything else
 * goes alone. Both ways pass Admit, whose history is shared by all doors, so the far door doesn't
 * send an arrival straight back. A link runs one way, so a pair needs a call on each door.
 */
#include "ragdoll/weapons/portal_gun/portal_door.hpp"

#include "core/single_instance.hpp"
#include "core/util/libraries.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joints.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/body/teleport.hpp"
#include "ragdoll/weapons/weapon.hpp"

namespace game {
namespace {

/// A weapon travels only with its fighter. So does whatever else is jointed on, or its joint would be torn open.
bool IsCarried(const engine::Collider& collider) {
    // The collider may sit on a child, so the weapon and joint are looked for on the object that
    // owns the body.
    const Ref<engine::Body> body = collider.AttachedBody();
    const SceneObject& object = body ? body->GetObject() : collider.GetObject();
    const auto joint = object.Get<engine::Joint>();
    // A joint that is switched off or connected to no body holds nothing, so its object counts as
    // loose.
    return object.Get<Weapon>() || (joint && joint->IsEnabled() && joint->connectedBody);
}

}  // namespace

TeleportHistory& TeleportHistory::Instance() {
    return SingleInstance<TeleportHistory>::GetOrCreate("Teleport History", Lifetime::Scene);
}

void PortalDoor::SetConnectedDoor(Ref<PortalDoor> door) {
    // Stored before the event, so that a listener who asks for the link gets the new one. An empty
    // door is announced too, which is how the closed look comes back.
    m_connectedDoor = std::move(door);
    onConnectedDoorChanged.Invoke(m_connectedDoor);
}

void PortalDoor::HandleTeleportBodyPart(SceneObject& bodyPart) {
    const auto fighter = bodyPart.GetInParent<RagdollPartManager>();
    // The rest is kept for the fighter, not the limb: when several limbs enter together, the first
    // moves the whole body and the others are refused.
    if (!Admit(fighter->GetObject())) return;
    Teleport(*fighter, m_connectedDoor->GetTransform().Position2D());
    onTeleport.Invoke(fighter->GetObject());
    engine::SoundManager::Play(teleportSfx);
}

void PortalDoor::HandleTeleportNormal(SceneObject& object) {
    if (!Admit(object)) return;
    const Vec3 exit = m_connectedDoor->GetTransform().Position();
    if (const auto body = object.GetInParent<engine::Body>()) {
        body->SetPosition(exit);
    } else {
        object.transform.SetPosition(exit);
    }
    // Otherwise the trail would draw a streak from one door to the other.
    engine::TrailRenderer::ClearAll(object);
    onTeleport.Invoke(object);
}

void PortalDoor::OnTriggerBegin(engine::Collider& other) {
    SceneObject& object = other.GetObject();
    if (!m_connectedDoor || !layerMask.Contains(object.layer)) return;
    if (object.tag == TagLibrary::BodyPart) {
        HandleTeleportBodyPart(object);
    } else if (!IsCarried(other)) {
        HandleTeleportNormal(object);
    }
}

void PortalDoor::OnDestroy() {
    // The partner may already be linked to a newer door, and that link must survive.
    if (m_connectedDoor && m_connectedDoor->m_connectedDoor.Get() == this) m_connectedDoor->SetConnectedDoor({});
}

bool PortalDoor::Admit(SceneObject& traveller) const {
    TeleportHistory& history = TeleportHistory::Instance();
    // With a rest of 0.5, a teleport at 10.0 refuses an entry at 10.3 and admits one at 10.5. A
    // refusal doesn't restart the rest.
    if (Time::Now() - history.GetLastTimeTeleport(traveller) < restTime) return false;
    history.SetLastTimeTeleport(traveller, Time::Now());
    return true;
}

}  // namespace game
