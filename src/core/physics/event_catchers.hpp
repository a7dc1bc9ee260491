#pragma once

#include "core/prelude.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/physics_3d.hpp"

namespace game {

/// An object's physics callbacks, as events that anything can listen to.
template <class ContactType, class ColliderType>
struct PhysicEvents {
    using CollisionEvent = Event<const ContactType&>;
    using TriggerEvent = Event<ColliderType&>;

    CollisionEvent onContactEnter;
    CollisionEvent onContactExit;
    CollisionEvent onContactStay;
    TriggerEvent onOverlapEnter;
    TriggerEvent onOverlapExit;
    TriggerEvent onOverlapStay;
};

class Physic2DEventCatcher final : public Component, public PhysicEvents<engine::Contact, engine::Collider> {
    void OnContactBegin(const engine::Contact& contact) override { onContactEnter.Invoke(contact); }
    void OnContactEnd(const engine::Contact& contact) override { onContactExit.Invoke(contact); }
    void OnContactStay(const engine::Contact& contact) override { onContactStay.Invoke(contact); }
    void OnTriggerBegin(engine::Collider& other) override { onOverlapEnter.Invoke(other); }
    void OnTriggerEnd(engine::Collider& other) override { onOverlapExit.Invoke(other); }
    void OnTriggerStay(engine::Collider& other) override { onOverlapStay.Invoke(other); }
};

class PhysicEventCatcher final : public Component, public PhysicEvents<engine::Contact3D, engine::Collider3D> {
    void OnContactBegin3D(const engine::Contact3D& contact) override { onContactEnter.Invoke(contact); }
    void OnContactEnd3D(const engine::Contact3D& contact) override { onContactExit.Invoke(contact); }
    void OnContactStay3D(const engine::Contact3D& contact) override { onContactStay.Invoke(contact); }
    void OnTriggerBegin3D(engine::Collider3D& other) override { onOverlapEnter.Invoke(other); }
    void OnTriggerEnd3D(engine::Collider3D& other) override { onOverlapExit.Invoke(other); }
    void OnTriggerStay3D(engine::Collider3D& other) override { onOverlapStay.Invoke(other); }
};

}  // namespace game
