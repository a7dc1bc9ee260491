#pragma once

#include "ragdoll/weapons/weapon.hpp"

namespace game {

/// Lets what a weapon fires pass through the weapon and its owner.
void SpareWielder(const Weapon& weapon, engine::Collider& projectile);

/// Takes an effect off a projectile that is about to go, so that it can play out where it is.
void LeaveBehind(SceneObject& effect, float seconds);

}  // namespace game
