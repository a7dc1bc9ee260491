/*
 * Sets off the simulated blast, whose report leads back into DealDamage, and plays effect and
 * sound. Damage reaches a fighter only through the mask on a struck part, so bodies without one
 * are merely pushed.
 */
#include "ragdoll/damage/explosion_range.hpp"

#include <fmt/format.h>

#include "core/util/libraries.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ragdoll/damage/damageable_mask.hpp"

namespace game {

void ExplosionRange::Explosion() {
    explosionSimulation.Explosion(GetTransform().Position());
    explosionVfx->Play();
    if (destroyOnExplosion) {
        // Detached first, or the effect would go down with this object; it then gets a delayed end
        // of its own.
        explosionVfx->GetObject().SetParent(nullptr);
        explosionVfx->GetObject().DestroyAfter(explosionVfxDuration);
        GetObject().Destroy();
    }
    engine::SoundManager::Play(sfxExplosion);
}

void ExplosionRange::DealDamage(const std::vector<Explosion2DInfo>& reports) {
    std::unordered_set<const Damageable*> damaged;
    for (const Explosion2DInfo& report : reports) {
        const SceneObject& struck = report.target->GetObject();
        const auto mask = struck.Get<DamageableMask>();
        const Ref<Damageable> fighter = mask ? mask->GetDamageParent() : nullptr;
        // The ignore list is checked against the object of the mask's parent, not the struck part.
        if (!fighter || listIgnoreDamage.Contains(fighter->GetSceneObject())) continue;
        // A second report for the same fighter is skipped, even if that part was nearer to the
        // centre.
        if (!damaged.insert(fighter.Get()).second) continue;

        const float damage = damageRange.Lerp(report.delta);
        Log::Info(fmt::format("Damage: {}", damage));
        fighter->TakeDamage(damage);
        if (struck.tag == TagLibrary::BodyPart) engine::SoundManager::Play(sfxTouchBody);
    }
}

}  // namespace game
