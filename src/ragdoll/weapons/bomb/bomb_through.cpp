/*
 * The burnt fuse and a touched body part both call Explode, perhaps many times, and the flag lets
 * only the first call through.
 */
#include "ragdoll/weapons/bomb/bomb_through.hpp"

#include "core/util/libraries.hpp"
#include "engine/physics/contact.hpp"

namespace game {

void BombThrough::OnFrame() {
    if (Time::Now() - m_lastTimeStart > lifeTime) Explode();
}

void BombThrough::OnContactBegin(const engine::Contact& contact) {
    if (contact.object->tag == TagLibrary::BodyPart) Explode();
}

void BombThrough::Explode() {
    if (!std::exchange(m_explosioned, true)) explosionRange->Explosion();
}

}  // namespace game
