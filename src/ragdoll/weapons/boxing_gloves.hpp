#pragma once

#include "engine/physics/collider.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/weapons/hand_weapon.hpp"
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

/// One worn glove.
class GlovesInfo final : public Component {
public:
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;
    std::vector<Ref<engine::Renderer>> listRenderer;
    Ref<EffectProgressor> progressor;

    /// An unseen glove hits nothing.
    void SetVisible(bool visible) const;
};

/// A glove that has been shot off.
class BoxingGlovesBullet final : public Component {
public:
    Ref<engine::Body> rigidbody2D;
    Ref<engine::Collider> collider2D;

    /// `force` is a speed.
    void Fire(Vec2 position, Vec2 directionNormalized, float force) const;
};

/// Its skill shoots both gloves off, and leaves the fists bare for a while.
class BoxingGloves final : public HandWeapon_TwoWeapon {
public:
    Ref<GlovesInfo> glovesLeftInfo;
    Ref<GlovesInfo> glovesRightInfo;
    float executeDuration = 2;  ///< Seconds.
    float skillCoolDown = 3;    ///< Seconds.
    float fireForce = 100;
    Template glovesBullet;
    engine::SoundEntry launchSfx;

    void UseSkill(Vec2 direction) override;

private:
    void OnCreate() override;
    void OnFrame() override { m_skillSimulation.Advance(Time::Delta()); }

    void Launch();
    BoxingGlovesBullet& ShootOff(const GlovesInfo& glove) const;
    void Return();

    ExecuteAndCooldownSimulation m_skillSimulation;
    Vec2 m_skillDirection{0};
};

}  // namespace game
