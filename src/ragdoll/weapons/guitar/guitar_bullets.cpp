/*
 * Opens an area for a limited time and accelerates the bodies inside it; the slowing kind leaves
 * that to an effector.
 */
#include "ragdoll/weapons/guitar/guitar_bullets.hpp"

#include "engine/physics/collider.hpp"
#include "engine/sound/sound_manager.hpp"

namespace game {

void GuitarBullet::ExecuteSkill(float duration) {
    m_executing = true;
    vfx->Play();
    engine::SoundManager::Play(sfx);
    GetObject().DestroyAfter(duration);
}

void GuitarBullet::Accelerate(const engine::Collider& inside, Vec2 acceleration) const {
    // Triggers can report before the area has been opened.
    if (!m_executing) return;
    // Multiplying by mass gives light and heavy bodies the same acceleration. Colliders without a
    // body are skipped.
    if (const auto body = inside.AttachedBody()) body->AddForce(acceleration * body->mass);
}

void GuitarBulletSlow::ExecuteSkill(float duration) {
    effector2D->SetEnabled(true);
    GuitarBullet::ExecuteSkill(duration);
}

}  // namespace game
