/*
 * Fires single shots from Move and a spread of three from UseSkill, each with its own limit on the
 * rate. Both kinds are created at the barrel by Load, then given a direction. The skill timer has
 * no start or end action here and serves to gate the skill and drive the display.
 */
#include "ragdoll/weapons/gun/gun.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {

void Gun::Move(Vec2 directionNormalized) {
    HandWeapon_OneWeapon::Move(directionNormalized);
    // A normalFireSpeed of 2 needs more than 0.5 s between shots. Firing goes on only as long as
    // Move keeps being called.
    if (glm::length(directionNormalized) < 0.5f || Time::Now() - m_lastTimeFirenNormal <= 1 / normalFireSpeed) return;
    m_lastTimeFirenNormal = Time::Now();
    FireNormal();
}

void Gun::UseSkill(Vec2) {
    // StartExecute refuses while the skill runs or cools down, and then nothing is fired.
    if (m_simulation.StartExecute()) FireSkill();
}

void Gun::FireNormal() const {
    InstantiateNormalBullet().Move(GetTransform().Right());
    engine::SoundManager::Play(sfxFireNormal);
}

void Gun::FireSkill() const {
    // Degrees around the gun's own angle: at 30 the bullets leave at 30, 45 and 15.
    for (const float spread : {0.0f, 15.0f, -15.0f}) {
        GunBulletSkill& bullet = InstantiateSkillBullet();
        const float angle = GetTransform().Angle() + spread;
        bullet.GetTransform().SetAngle(angle);
        bullet.Move(engine::DirectionOf(angle));
    }
    engine::SoundManager::Play(sfxFireSkill);
}

GunBulletNormal& Gun::InstantiateNormalBullet() const {
    GunBulletNormal& bullet = *Load(bulletNormalTemplate).Get<GunBulletNormal>();
    bullet.SetColor(RagdollPartManagerSetuped()->GetObject().Get<RagdollPartGraphicManager>()->MainColor());
    return bullet;
}

void Gun::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown, .duration = duration, .displays = {effectProgressor}});
}

SceneObject& Gun::Load(const Template& bulletTemplate) const {
    SceneObject& bullet = bulletTemplate.InstantiateAt(gunBarrel->transform.Position2D(), gunBarrel->transform.Angle());
    // A bullet may have several colliders, and each is passed on so that the shot spares whoever
    // fired it.
    for (const auto& collider : bullet.GetAllInChildren<engine::Collider>()) SpareWielder(*this, *collider);
    return bullet;
}

}  // namespace game
