/*
 * Hands damage on to the parent's damageable, then announces the hit with its own object.
 */
#include "ragdoll/damage/damageable_mask.hpp"

namespace game {
namespace {

constexpr std::string_view kNoParent = "Damageable mask cannot work if no has damageable parent";

}  // namespace

void DamageableMask::TakeDamage(float damage) {
    if (!m_damageableParent) return Log::Error(kNoParent);
    m_damageableParent->TakeDamage(damage);
    onTakeDamage.Invoke(GetObject());
}

void DamageableMask::OnStart() {
    // Looked up once, so a later change of parent goes unnoticed. Damage that arrives before this
    // is dropped with an error.
    if (const SceneObject* parent = GetObject().Parent()) m_damageableParent = parent->Get<Damageable>();
    if (!m_damageableParent) Log::Error(kNoParent);
}

}  // namespace game
