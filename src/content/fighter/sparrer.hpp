#pragma once

#include <string>

#include "ragdoll/control/ragdoll_ai.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "ragdoll/weapons/weapon.hpp"

namespace game {

/// An armed fighter outside any battle, with its main components at hand. For tools and tests.
struct Sparrer {
    Ref<SceneObject> root;
    Ref<RagdollPartManager> parts;
    Ref<RagdollController> controller;
    Ref<CharacterHp> hp;
    Ref<RagdollAI> ai;
    Ref<Weapon> weapon;

    static Sparrer Spawn(Vec2 feet, const std::string& weaponId);
    /// For a fighter that is armed already.
    static Sparrer Of(SceneObject& root);

    void Wear(const std::string& skinId) const;
    /// Hands it over to the computer.
    void Attack(const Sparrer& other) const { ai->target = other.parts; }
    /// What a battle does to the loser.
    void GoLimp() const;

    /// How far the body's most open hinge is open, in body heights.
    float JointGap() const;
    bool IsFinite() const;
};

}  // namespace game
