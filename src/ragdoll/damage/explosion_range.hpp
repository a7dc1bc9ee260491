#pragma once

#include "core/util/float_range.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"
#include "ragdoll/damage/explosion_2d_simulation.hpp"

namespace game {

/// A blast at its object, with effect and sound. It hurts each fighter once, by the first of its parts to be reported.
class ExplosionRange final : public Component {
public:
    Explosion2DSimulation explosionSimulation;
    FloatRange damageRange;  ///< From the rim to the centre.
    bool destroyOnExplosion = false;
    IgnoreList<SceneObject> listIgnoreDamage;  ///< The roots of fighters that are only pushed.
    Ref<engine::ParticleSystem> explosionVfx;  ///< On a child, if it is to outlive this object.
    float explosionVfxDuration = 2;            ///< Seconds.
    engine::SoundEntry sfxExplosion;
    engine::SoundEntry sfxTouchBody;

    void Explosion();

    void AddIgnoreDamage(SceneObject& fighter) { listIgnoreDamage.Add(fighter); }
    void AddListIgnoreDamage(const std::ranges::range auto& fighters) { listIgnoreDamage.AddAll(fighters); }
    void SetListIgnoreDamage(const std::ranges::range auto& fighters) { listIgnoreDamage.Assign(fighters); }

private:
    void OnCreate() override { explosionSimulation.onExplosion.Add(this, &ExplosionRange::DealDamage); }

    void DealDamage(const std::vector<Explosion2DInfo>& reports);
};

}  // namespace game
