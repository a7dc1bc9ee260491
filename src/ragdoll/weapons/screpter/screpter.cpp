/*
 * Draws a random spell, shows its bullet at the head and casts it when the skill starts. The timer
 * drives the cycle: a start calls Cast, and the end of the cooldown calls Reload, which draws the
 * next spell. The two share skillType, which Reload sets and Cast reads.
 */
#include "ragdoll/weapons/screpter/screpter.hpp"

#include <array>

namespace game {

void Screpter::ActiveSkill(SkillType type) const {
    // The order must match SkillType, whose value is the index: Boom is 1 and picks bulletBoom.
    const std::array bullets{&bulletWall->GetObject(), &bulletBoom->GetObject(), &bulletTeleport->GetObject()};
    const auto loaded = static_cast<std::size_t>(type);
    for (SceneObject* bullet : bullets) {
        // A type outside the three changes no bullet's visibility, but all of them are still
        // brought to the head.
        if (loaded < bullets.size()) bullet->SetActive(bullet == bullets[loaded]);
        bullet->transform.SetPosition(screpterHead->transform.Position());
    }
}

void Screpter::UseSkillWall() {
    // Each spell puts its own cooldown in place of the one that the timer was made with or the
    // last cast left.
    m_simulation.coolDown = bulletWall->coolDown;
    bulletWall->Execute(GetTransform().Right());
}

void Screpter::UseSkillBoom() {
    m_simulation.coolDown = bulletBoom->coolDown;
    bulletBoom->Execute(GetTransform().Right());
}

void Screpter::UseSkillTeleport() {
    m_simulation.coolDown = bulletTeleport->coolDown;
    bulletTeleport->Execute(GetTransform().Right(), RagdollPartManagerSetuped());
}

void Screpter::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation =
        MakeSkillTimer({.coolDown = 5, .onStart = {this, &Screpter::Cast}, .onReady = {this, &Screpter::Reload}});
    // The timer reloads only after a cast, so the first spell is drawn here.
    Reload();
}

void Screpter::ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    HandWeapon_OneWeapon_OneHand::ExecuteSetupToRagdoll(ragdollPartManager);
    // The sceptre's own body is spared along with the wielder's parts. OnCreate must have run
    // before this, since it fetches that body.
    ScrepterBulletBoom::Bodies spared{rigidbody2D};
    for (const auto& part : ragdollPartManager.listPart) spared.emplace(part->rigidbody2D());
    bulletBoom->SetListRigidbodyIgnoreExplosion(std::move(spared));
}

void Screpter::Cast() {
    switch (skillType) {
        case SkillType::Wall:
            UseSkillWall();
            break;
        case SkillType::Boom:
            UseSkillBoom();
            break;
        case SkillType::Teleport:
            UseSkillTeleport();
            break;
    }
    trailWhite->SetActive(true);
}

void Screpter::Reload() {
    trailWhite->SetActive(false);
    RandomSkillType();
    ActiveSkill(skillType);
}

}  // namespace game
