/*
 * Shared steps for what weapons fire: sparing the wielder, and letting an effect outlast its
 * projectile.
 */
#include "ragdoll/weapons/projectiles.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void SpareWielder(const Weapon& weapon, engine::Collider& projectile) {
    // The weapon must have been set up on a fighter by now.
    weapon.RagdollPartManagerSetuped()->IgnoreCollision(projectile);
    for (const auto& own : weapon.GetListWeaponCollider()) own->IgnoreCollision(projectile);
}

void LeaveBehind(SceneObject& effect, float seconds) {
    // A child would be destroyed along with its projectile.
    effect.SetParent(nullptr);
    effect.DestroyAfter(seconds);
}

}  // namespace game
