#pragma once

#include "core/prelude.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/area_effector.hpp"
#include "engine/sound/sound_entry.hpp"

namespace game {

/// An area that a guitar's note opens. It acts on every body inside its trigger, the player's own included.
class GuitarBullet : public Component {
public:
    Ref<engine::ParticleSystem> vfx;
    engine::SoundEntry sfx;

    /// Opens it, and destroys its object after that many seconds.
    virtual void ExecuteSkill(float duration);

protected:
    /// For one physics step, while it is open.
    void Accelerate(const engine::Collider& inside, Vec2 acceleration) const;

private:
    bool m_executing = false;
};

/// Lifts.
class GuitarBulletUp final : public GuitarBullet {
public:
    float upForce = 40;  ///< For each unit of mass.

private:
    void OnTriggerStay(engine::Collider& other) override { Accelerate(other, {0, upForce}); }
};

/// Pushes the way that it faces.
class GuitarBulletPush final : public GuitarBullet {
public:
    float pushForce = 40;  ///< For each unit of mass.

private:
    void OnTriggerStay(engine::Collider& other) override {
        Accelerate(other, Vec2(GetTransform().Right()) * pushForce);
    }
};

/// Slows.
class GuitarBulletSlow final : public GuitarBullet {
public:
    Ref<engine::AreaEffector> effector2D;  ///< Disabled in the template.

    void ExecuteSkill(float duration) override;
};

}  // namespace game
