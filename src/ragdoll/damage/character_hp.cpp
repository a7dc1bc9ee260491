/*
 * Takes damage off the hit points down to zero, announcing the change first and then the death.
 */
#include "ragdoll/damage/character_hp.hpp"

#include <algorithm>

namespace game {

void CharacterHp::TakeDamage(float damage) {
    if (currentHp <= 0) return;
    currentHp = std::max(currentHp - damage, 0.0f);
    // Settled before the event, so that a handler that deals the final blow itself doesn't make
    // onDead fire twice.
    const bool died = currentHp == 0;
    onCurrentHpChanged.Invoke(maxHp, currentHp);
    if (died) onDead.Invoke(GetObject());
}

}  // namespace game
