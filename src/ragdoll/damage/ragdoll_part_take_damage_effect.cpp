/*
 * A hit sets the progress to 1, and each later frame counts it down over effectDuration while the
 * part's colour fades from effectColor to its own.
 */
#include "ragdoll/damage/ragdoll_part_take_damage_effect.hpp"

#include "ragdoll/damage/damageable_mask.hpp"

namespace game {

void RagdollPartTakeDamageEffect::OnStart() {
    m_ragdollPartGraphic = GetObject().Get<RagdollPartGraphic>();
    GetObject().Get<DamageableMask>()->onTakeDamage.Add(this, [this] { m_effectProgress = 1; });
}

void RagdollPartTakeDamageEffect::OnFrame() {
    if (m_effectProgress == 0) return;
    Show();
    m_effectProgress = engine::InverseLerp(0, effectDuration, m_effectProgress * effectDuration - Time::Delta());
    // The frame's colour was set before the countdown, so without this last call a trace of the
    // tint would stay.
    if (m_effectProgress == 0) Show();
}

void RagdollPartTakeDamageEffect::Show() const {
    m_ragdollPartGraphic->SetOverrideColor(
        engine::Lerp(m_ragdollPartGraphic->originColor, effectColor, m_effectProgress));
}

}  // namespace game
