/*
 * Shoots bullets that leave doors behind and links the newest two. The timer calls Fire, and the
 * bullet calls OnBulletEnd when its flight is over. That adds a door to the list, retires the
 * oldest if there were two already, and links the pair in both directions.
 */
#include "ragdoll/weapons/portal_gun/portal_gun.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void PortalGun::UseSkill(Vec2 direction) {
    m_skillDiretion = direction;
    m_simulation.StartExecute();
}

void PortalGun::OnBulletEnd(const PortalBullet& bullet) {
    // Doors also go by their own timers, so the list is cleared of them before it is counted. A
    // doomed door still exists, but must not become a partner.
    std::erase_if(m_listPortalDoor, [](const auto& door) { return !door || door->IsDoomed(); });
    const Template& look = m_nextDoorIsB ? portalDoorTemplateB : portalDoorTemplateA;
    m_nextDoorIsB = !m_nextDoorIsB;
    PortalDoor& door = *look.InstantiateAt(bullet.rigidbody2D->Position()).Get<PortalDoor>();

    // With doors 1 and 2 standing, a third shot destroys 1 and links 2 with 3.
    if (m_listPortalDoor.size() == 2) {
        m_listPortalDoor.front()->GetObject().Destroy();
        m_listPortalDoor.erase(m_listPortalDoor.begin());
    }
    const Ref<PortalDoor> other = m_listPortalDoor.empty() ? nullptr : m_listPortalDoor.front();
    m_listPortalDoor.emplace_back(door);
    door.SetConnectedDoor(other);
    if (!other) return;
    other->SetConnectedDoor(door);
    // Only the new door gets this timer. The older one keeps whatever time it had left, or none if
    // it was the first.
    door.GetObject().DestroyAfter(portalDoorLifeTime);
}

void PortalGun::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation =
        MakeSkillTimer({.coolDown = coolDown, .onStart = {this, &PortalGun::Fire}, .displays = {effectProgressor}});
}

void PortalGun::Fire() {
    PortalBullet& bullet = *portalBulletTemplate.InstantiateAt(gunHead->transform.Position2D()).Get<PortalBullet>();
    SpareWielder(*this, *bullet.collider2D);
    // The captured reference holds, because the bullet makes this call before it destroys itself.
    bullet.Fire(m_skillDiretion, fireForce, {this, [this, &bullet] { OnBulletEnd(bullet); }});
    engine::SoundManager::Play(fireBulletSfx);
}

}  // namespace game
