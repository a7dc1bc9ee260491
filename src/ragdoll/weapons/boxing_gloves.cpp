/*
 * UseSkill stores the aim and starts a timer, which calls Launch at its start and Return at its
 * end. Launch hides the worn gloves and fires a separate bullet from the place of each; Return
 * shows the worn ones again. The bullets have their own lifetime, so they can still be about when
 * the gloves are back.
 */
#include "ragdoll/weapons/boxing_gloves.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {
namespace {

constexpr float kBulletSeconds = 10;

}  // namespace

void GlovesInfo::SetVisible(bool visible) const {
    // The collider stays enabled, but as a trigger it pushes nothing.
    collider2D->isTrigger = !visible;
    for (const auto& renderer : listRenderer) renderer->SetEnabled(visible);
}

void BoxingGlovesBullet::Fire(Vec2 position, Vec2 directionNormalized, float force) const {
    rigidbody2D->SetRotation(engine::AngleOf(directionNormalized));
    rigidbody2D->SetPosition(position);
    // With the factor of mass, a force of 100 at mass 0.5 is an impulse of 50, and so a speed of
    // 100.
    rigidbody2D->AddForce(directionNormalized * force * rigidbody2D->mass, engine::ForceMode::Impulse);
}

void BoxingGloves::UseSkill(Vec2 direction) {
    m_skillDirection = engine::Normalized(direction);
    m_skillSimulation.StartExecute();
}

void BoxingGloves::OnCreate() {
    // Both gloves' progressors are read here, so the glove references must be set by now.
    m_skillSimulation = MakeSkillTimer({.coolDown = skillCoolDown,
                                        .duration = executeDuration,
                                        .onStart = {this, &BoxingGloves::Launch},
                                        .onEnd = {this, &BoxingGloves::Return},
                                        .displays = {glovesLeftInfo->progressor, glovesRightInfo->progressor},
                                        .drains = false});
}

void BoxingGloves::Launch() {
    const BoxingGlovesBullet& left = ShootOff(*glovesLeftInfo);
    const BoxingGlovesBullet& right = ShootOff(*glovesRightInfo);
    // The two fly side by side along one aim, and could knock each other off course.
    left.collider2D->IgnoreCollision(*right.collider2D);
    engine::SoundManager::Play(launchSfx);
}

BoxingGlovesBullet& BoxingGloves::ShootOff(const GlovesInfo& glove) const {
    glove.SetVisible(false);
    auto& bullet = glovesBullet.Instantiate<BoxingGlovesBullet>();
    SpareWielder(*this, *bullet.collider2D);
    // Hiding the glove left its body in place, so its position still serves as the start.
    bullet.Fire(glove.rigidbody2D->Position(), m_skillDirection, fireForce);
    bullet.GetObject().DestroyAfter(kBulletSeconds);
    return bullet;
}

void BoxingGloves::Return() {
    Log::Info("On End Execute");
    for (const auto& glove : {glovesLeftInfo, glovesRightInfo}) {
        glove->SetVisible(true);
        glove->progressor->SetProgress(0);
    }
}

}  // namespace game
