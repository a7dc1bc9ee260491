#pragma once

#include "ragdoll/weapons/hand_weapon.hpp"

namespace game {

/// Has reach instead of a skill.
class Lance final : public HandWeapon_OneWeapon_TwoHand {
public:
    void UseSkill(Vec2) override {}
};

}  // namespace game
