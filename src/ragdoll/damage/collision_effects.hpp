#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/damage/collision_impulse_force.hpp"

namespace game {

class Weapon;

/// The sound of a hit on a body or on a weapon.
class CollisionSFX final : public ImpulseConsumer {
public:
    engine::SoundEntry sfxTouchBody;
    engine::SoundEntry sfxTouchWeapon;

private:
    void OnImpulseForce(const engine::Contact& contact, float impulse) override;
};

/// A star where a hit lands, the larger the harder the hit.
class CollisionVFX_ExplosionStar final : public ImpulseConsumer {
public:
    float minLarge = 1;
    float maxLarge = 2;
    Ref<engine::ParticleSystem> particleSystem;

    void SetColor(Color color) const { particleSystem->startColor = color; }
    void Play(float large) const;

private:
    void OnStart() override;
    void OnImpulseForce(const engine::Contact& contact, float impulse) override;

    engine::ParticleSystem::Interval m_starLifeTimeOriginal;
};

/// Gives the star on its object the colour of the weapon's owner.
class AutoSetColorFromWeapon_For_CollisionVFX_ExplosionStar final : public Component {
public:
    Ref<Weapon> weapon;

private:
    void OnStart() override;
};

/// Sizes a star effect without starting it.
class ExplosionStar final : public Component {
public:
    Ref<engine::ParticleSystem> particleSystem;

    void Play(float large) const;
};

}  // namespace game
