/*
 * Ties a handle to a separately moving ball: the aim is passed on to the ball, and a line is
 * redrawn between the two each frame. The skill timer also runs on frame time, and its start and
 * end hold and release the ball.
 */
#include "ragdoll/weapons/flail/flail.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void Flail::Move(Vec2 directionNormalized) {
    HandWeapon_OneWeapon::Move(directionNormalized);
    flailBall->Move(directionNormalized);
}

std::vector<Ref<engine::Collider>> Flail::GetListWeaponCollider() const {
    return flailBall->GetObject().GetAllInChildren<engine::Collider>();
}

void Flail::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_simulation = MakeSkillTimer({.coolDown = coolDown,
                                   .duration = duration,
                                   .onStart = {this, &Flail::Blast},
                                   .onEnd = {this, [this] { flailBall->EndKeepPosition(); }},
                                   .displays = {effectProgressor}});
}

void Flail::OnFrame() {
    m_simulation.Advance(Time::Delta());
    line->points = {GetTransform().Position(), flailBall->GetTransform().Position()};
}

void Flail::OnDestroy() {
    // OnStart takes the ball out of the handle's hierarchy, so it has to be destroyed explicitly.
    // It may already be gone.
    if (flailBall) flailBall->GetObject().Destroy();
}

void Flail::ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    HandWeapon_OneWeapon_OneHand::ExecuteSetupToRagdoll(ragdollPartManager);
    // A push on the handle would be one on its owner.
    std::vector<Ref<engine::Body>> spared{rigidbody2D};
    // The parts are read at setup, so one added to the list later is not spared unless this runs
    // again.
    for (const auto& part : ragdollPartManager.listPart) spared.emplace_back(part->rigidbody2D());
    flailBall->explosionRange->explosionSimulation.SetListIgnore(spared);
}

void Flail::Blast() {
    // The hold comes first, so it records where the ball was before the blast.
    flailBall->StartKeepPosition();
    flailBall->Explosion();
}

}  // namespace game
