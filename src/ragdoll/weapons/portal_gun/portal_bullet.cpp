/*
 * Ends a shot at the first contact or when its lifetime is over. The callback runs before the
 * bullet is destroyed, so it can still read where the bullet is.
 */
#include "ragdoll/weapons/portal_gun/portal_bullet.hpp"

namespace game {

void PortalBullet::Fire(Vec2 direction, float force, Callback<> onEnd) {
    m_onEnd = std::move(onEnd);
    rigidbody2D->AddForce(engine::Normalized(direction) * force * rigidbody2D->mass, engine::ForceMode::Impulse);
    m_lastTimeFire = Time::Now();
    m_fired = true;
}

void PortalBullet::OnFrame() {
    if (Time::Now() - m_lastTimeFire > lifeTime) End();
}

void PortalBullet::End() {
    // Before Fire the start time is 0, so the lifetime can look spent. This keeps an unfired
    // bullet from ending.
    if (!m_fired) return;
    m_onEnd();
    GetObject().Destroy();
}

}  // namespace game
