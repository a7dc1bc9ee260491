/*
 * Filters new contacts, pushes both sides and then reports the impulse to the consumers that
 * subscribed in their OnStart. The reported number is the clamped push on the target, which
 * Strength maps back to 0..1. Only a contact that gets through both the filter and the push starts
 * the rest time.
 */
#include "ragdoll/damage/collision_impulse_force.hpp"

#include "core/util/libraries.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

void CollisionImpulseForce::IgnoreRagdollPartManager(const RagdollPartManager& ragdollPartManager) {
    for (const auto& part : ragdollPartManager.listPart) AddIgnore(part->GetObject());
}

void CollisionImpulseForce::OnContactBegin(const engine::Contact& contact) {
    if (!contact.point) return;
    const engine::ContactPoint& point = *contact.point;
    // Counts changes nothing and must run first, since Push already applies the forces.
    if (!Counts(contact) || !Push(contact, point)) return;
    m_lastTimeCollisionImpulse = Time::Now();
    // With the default data, a normal impulse of 12 reports 120, while 2 is raised to 50 and 30 is
    // cut to 200.
    onImpulseForce.Invoke(contact, impulseForceTarget.CalculateImpulse(point.normalImpulse));
}

bool CollisionImpulseForce::Counts(const engine::Contact& contact) const {
    if (Time::Now() - m_lastTimeCollisionImpulse < RestTime()) return false;
    if (m_listIgnore.contains(contact.object)) return false;
    const SceneObject& struck = *contact.object;
    // Either the layer or the tag is enough to mark the environment.
    return !ignoreEnvironment || (struck.layer != LayerLibrary::Environment() && struck.tag != TagLibrary::Environment);
}

bool CollisionImpulseForce::Push(const engine::Contact& contact, const engine::ContactPoint& point) const {
    constexpr auto kImpulse = engine::ForceMode::Impulse;
    const auto away = [&point](const ImpulseForceDataSO& data) {
        return data.CalculateImpulseForce(point.normalImpulse, engine::Normalized(point.normal));
    };

    // The struck side is pushed against the contact normal, and the own body along it further
    // down.
    if (contact.body) contact.body->AddForceAtPosition(-away(impulseForceTarget), point.position, kImpulse);
    if (contact.object->tag == TagLibrary::BodyPart) {
        if (const auto fighter = contact.object->GetInParent<RagdollPartManager>()) {
            // Comes on top of the push at the contact point, so the part that was hit gets both.
            fighter->AddForceToAllPart(-away(impulseForceTargetAllPart), kImpulse);
        }
    }
    // Without recoil, a struck object that has no body was not pushed, so the hit neither starts
    // the rest time nor is reported.
    if (ignoreImpulseForceToSelf) return static_cast<bool>(contact.body);
    if (contact.ownBody) contact.ownBody->AddForceAtPosition(away(impulseForceSelf), point.position, kImpulse);
    return true;
}

void ImpulseConsumer::OnStart() {
    // A source set beforehand is kept, which lets a consumer listen to another object.
    if (!collisionImpulseForce) collisionImpulseForce = GetObject().Get<CollisionImpulseForce>();
    collisionImpulseForce->onImpulseForce.Add(this, &ImpulseConsumer::OnImpulseForce);
}

}  // namespace game
