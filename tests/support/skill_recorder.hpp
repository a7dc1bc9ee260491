#pragma once

#include <vector>

#include "ragdoll/weapons/weapon.hpp"

namespace game {

/// A weapon that only notes the directions of the skills that it is asked for.
struct SkillRecorder final : Weapon {
    std::vector<Vec2> skills;

    void Move(Vec2) override {}
    void UseSkill(Vec2 direction) override { skills.push_back(direction); }
    void ExecuteSetupToRagdoll(RagdollPartManager&) override {}
};

}  // namespace game
