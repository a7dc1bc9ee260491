/*
 * Gives the grapple a hook body whose contacts are passed on as an event and whose scenery
 * collider can be switched. The grapple's state decides when it is frozen or collides.
 */
#pragma once

#include "core/prelude.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"

namespace game {

/// What a grapple shoots.
class GrappleHook final : public Component {
public:
    Ref<engine::Body> rigidbody2D;
    Ref<SceneObject> chainPos;
    Event<const engine::Contact&> onContactEnter;
    Ref<engine::Collider> collisionWithEnvironment;

    /// Holds it in place through the next physics step.
    void FreezeHook() const {
        // Moving to where it already is cancels its travel for one step, so a lasting hold needs a
        // call per step.
        rigidbody2D->MovePosition(rigidbody2D->Position());
        rigidbody2D->MoveRotation(rigidbody2D->Rotation());
    }
    void SetCollisionWithEnvironmentActive(bool value) const { collisionWithEnvironment->SetEnabled(value); }

private:
    // The hook starts out seated, and is kept from catching on scenery until a launch turns this
    // on.
    void OnCreate() override { SetCollisionWithEnvironmentActive(false); }
    void OnContactBegin(const engine::Contact& contact) override { onContactEnter.Invoke(contact); }
};

}  // namespace game
