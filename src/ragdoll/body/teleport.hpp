#pragma once

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// Puts the torso on the point, keeping pose, speed and weapon. Where that would leave a limb inside something solid,
/// which tears a fighter open or holds it fast, it takes the nearest place with room that can be seen from the point.
void Teleport(const RagdollPartManager& fighter, Vec2 point);

}  // namespace game
