#pragma once

#include "engine/physics/joints.hpp"
#include "ragdoll/weapons/weapon.hpp"

namespace game {

/// One weapon body, which a muscle turns to the aim once the upper arm is near it.
class HandWeapon_OneWeapon : public Weapon {
public:
    float muscleForce = 15;

    void Move(Vec2 directionNormalized) override;
    /// With none, the weapon doesn't wait.
    void SetTransformMustWaitRotation(Ref<SceneObject> transformMustWait) {
        transformMustWaitRotation = std::move(transformMustWait);
    }

protected:
    /// A weapon that extends this calls it first.
    void OnCreate() override { rigidbody2D = GetObject().Get<engine::Body>(); }

    void HoldInRightHand(RagdollPartManager& ragdollPartManager, engine::Joint& joint);

    Ref<engine::Body> rigidbody2D;
    Ref<SceneObject> transformMustWaitRotation;
};

/// Held by the right forearm.
class HandWeapon_OneWeapon_OneHand : public HandWeapon_OneWeapon {
public:
    Ref<engine::Joint> jointConnectToHand;

protected:
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override {
        HoldInRightHand(ragdollPartManager, *jointConnectToHand);
    }
};

/// Held by both forearms.
class HandWeapon_OneWeapon_TwoHand : public HandWeapon_OneWeapon {
public:
    Ref<engine::Joint> jointConnectToLeftHand;
    Ref<engine::Joint> jointConnectToRightHand;

protected:
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override;
};

/// A body in each hand. Each jitters about the aim on its own.
class HandWeapon_TwoWeapon : public Weapon {
public:
    float muscleForce = 15;
    Ref<engine::Body> weaponRbLeftHand;
    Ref<engine::Joint> weaponJointLeftHand;
    Ref<engine::Body> weaponRbRightHand;
    Ref<engine::Joint> weaponJointRightHand;

    void Move(Vec2 directionNormalized) override;

protected:
    void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) override;

    Ref<SceneObject> transformMustWaitRotationForLeftWeapon;
    Ref<SceneObject> transformMustWaitRotationForRightWeapon;
};

}  // namespace game
