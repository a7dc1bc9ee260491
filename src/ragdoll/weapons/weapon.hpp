#pragma once

#include <vector>

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

inline constexpr std::string_view kWeaponTag = "Weapon";

/// What a fighter holds: it follows the aim and has one skill. It is attached once, and never taken off.
class Weapon : public Component {
public:
    using SetupCallback = Callback<Ref<RagdollPartManager>>;

    bool requireControlTwoHand = false;

    bool RequireControlTwoHand() const { return requireControlTwoHand; }
    /// The owner. Empty until it is set up.
    const Ref<RagdollPartManager>& RagdollPartManagerSetuped() const { return m_ragdollPartManagerSetuped; }

    /// Once a frame, with the aim.
    virtual void Move(Vec2 directionNormalized) = 0;
    virtual void UseSkill(Vec2 direction) = 0;
    /// Fetches the pieces that no joint ties to the owner.
    virtual void OnOwnerTeleported() {}
    /// Those that the owner must not collide with.
    virtual std::vector<Ref<engine::Collider>> GetListWeaponCollider() const;

    void SetupToRagdoll(RagdollPartManager& ragdollPartManager);
    /// Called at the end of the setup, or at once if that is over.
    void RegisterOnSetupToRagdoll(const SetupCallback& callBack);
    void UnistallFromRagdoll(RagdollPartManager& ragdollPartManager);

protected:
    virtual void ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) = 0;
    virtual void ExecuteUnistallFromRagdoll(RagdollPartManager&) {}

private:
    Ref<RagdollPartManager> m_ragdollPartManagerSetuped;
    Event<Ref<RagdollPartManager>> m_listActionOnSetupToRagdoll;
};

/// Logs that no weapon can be taken off.
void LogWeaponCannotBeRemoved();

/// Keeps the colliders on and below its object from meeting each other.
class IgnoreCollisionWeaponSelf final : public Component {
    void OnCreate() override;
};

}  // namespace game
