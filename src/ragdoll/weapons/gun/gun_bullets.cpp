/*
 * Ends a bullet on impact while its explosion plays on, and tints bullet and explosion alike.
 */
#include "ragdoll/weapons/gun/gun_bullets.hpp"

#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void GunBullet::OnImpulseForce(const engine::Contact&, float) {
    // Done before the bullet is destroyed, or the effect would vanish with it.
    LeaveBehind(vfxExplosion->particleSystem->GetObject(), 1);
    GetObject().DestroyAfter(Time::FixedStep());
}

void GunBulletNormal::SetColor(Color color) const {
    spriteRenderer->color = color;
    vfxExplosion->SetColor(color);
}

}  // namespace game
