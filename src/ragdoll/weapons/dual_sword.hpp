#pragma once

#include "ragdoll/weapons/hand_weapon.hpp"

namespace game {

/// Has a second blade instead of a skill.
class DualSword final : public HandWeapon_TwoWeapon {
public:
    void UseSkill(Vec2) override {}
};

}  // namespace game
