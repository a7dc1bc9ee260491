/*
 * Opens an area of the current skill type as a child of the guitar when the timer starts, then
 * draws the next type when it ends. The draw also recolours the progress display, so the player
 * sees what comes next. A push area is turned to the stored direction again each frame.
 */
#include "ragdoll/weapons/guitar/guitar.hpp"

#include <array>

namespace game {

void Guitar::UseSkill(Vec2 direction) {
    // Checked before the direction is stored, so a refused press cannot turn a push area that is
    // still open.
    if (!m_simulation.CanExecute()) return;
    m_skillDirection = direction;
    m_simulation.StartExecute();
}

void Guitar::RandomSkillType() {
    skillType = static_cast<SkillType>(Random::Range(0, 3));
    // The order must match SkillType, whose value is the index: Push is 1 and picks the second
    // colour.
    const std::array colors{bulletUpProgressColor, bulletPushProgressColor, bulletSlowProgressColor};
    spriteRendererProgress->color = colors[static_cast<std::size_t>(skillType)];
}

void Guitar::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Guitar::OpenArea},
                                   .onEnd = {this, &Guitar::RandomSkillType},
                                   .displays = {effectProgressor}});
}

void Guitar::OnFrame() {
    m_simulation.Advance(Time::Delta());
    AimPushArea();
}

void Guitar::OpenArea() {
    switch (skillType) {
        case SkillType::Up:
            Open(bulletUpTemplate);
            break;
        case SkillType::Slow:
            Open(bulletSlowTemplate);
            break;
        case SkillType::Push:
            m_guitarBulletPush = Open(bulletPushTemplate);
            // The push area starts at the gun head; the other two stay where their template puts
            // them.
            m_guitarBulletPush->transform.SetPosition(gunHead->transform.Position());
            AimPushArea();
            break;
    }
}

SceneObject& Guitar::Open(const Template& area) const {
    auto& bullet = area.Instantiate<GuitarBullet>(&GetObject());
    bullet.ExecuteSkill(duration);
    return bullet.GetObject();
}

void Guitar::AimPushArea() const {
    // With no direction it turns with the guitar.
    if (!m_guitarBulletPush || m_skillDirection == Vec2(0)) return;
    // Set each frame because the area is a child, and would otherwise turn along with the guitar.
    m_guitarBulletPush->transform.SetAngle(engine::AngleOf(m_skillDirection));
}

}  // namespace game
