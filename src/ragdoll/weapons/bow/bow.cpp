/*
 * Two timers, advanced in the physics step, drive the bow. Move keeps the aim and starts the
 * normal shot, DrawString moves the hand and the string as that timer progresses, and Shoot looses
 * the arrow at its end. The skill's timer sends the big arrow off at its start. Both arrows take
 * the aim as it is when they leave, not as it was when the shot began.
 */
#include "ragdoll/weapons/bow/bow.hpp"

#include "engine/sound/sound_manager.hpp"
#include "ragdoll/weapons/bow/arrows.hpp"
#include "ragdoll/weapons/projectiles.hpp"

namespace game {
namespace {

constexpr float kLeastAim = 0.05f;
constexpr float kDrawSeconds = 0.75f;
constexpr float kHandSpeed = 50;

}  // namespace

void Bow::Move(Vec2 directionNormalized) {
    HandWeapon_OneWeapon::Move(directionNormalized);
    m_moveDirection = directionNormalized;
    // A shorter aim starts no shot, but it is already stored, and a draw under way will use it.
    if (glm::length(directionNormalized) >= kLeastAim) m_normalFireSimulation.StartExecute();
}

void Bow::OnCreate() {
    HandWeapon_OneWeapon::OnCreate();
    m_normalFireSimulation =
        MakeSkillTimer({.coolDown = normalFireCooldown, .duration = kDrawSeconds, .onEnd = {this, &Bow::Shoot}});
    // Has to follow the assignment above, which replaces the whole timer.
    m_normalFireSimulation.onExecuteProgressChanged.Add(this, &Bow::DrawString);
    m_skillSimulation = MakeSkillTimer({.coolDown = skillCoolDown,
                                        .onStart = {this, &Bow::ShootBigArrow},
                                        .onEnd = {this, [this] { engine::SoundManager::Play(launchSfx); }},
                                        .displays = {effectProgressor},
                                        .drains = false});
}

void Bow::OnPhysicsStep() {
    m_normalFireSimulation.Advance(Time::FixedStep());
    m_skillSimulation.Advance(Time::FixedStep());
}

void Bow::ExecuteSetupToRagdoll(RagdollPartManager& ragdollPartManager) {
    HandWeapon_OneWeapon_OneHand::ExecuteSetupToRagdoll(ragdollPartManager);
    // DrawString uses this part, so the setup must come before the first draw.
    m_leftHandPart = ragdollPartManager.GetPartById(RagdollPartLibrary::leftHand);
    ragdollPartManager.GetPartById(RagdollPartLibrary::armLeftLower)->SetUseJointLimit(false);
}

void Bow::DrawString(float progress) {
    // Before the halfway point the hand goes to the resting string. From then on it makes for the
    // full draw, and the string's middle goes with it.
    const bool pulling = progress >= 0.5f;
    const SceneObject& goal = pulling ? *diemCangCung : *diemKhongCangCung;
    m_leftHandPart->MovePositionTowards(goal.transform.Position2D(), Time::Delta() * kHandSpeed);
    PutStringAt(pulling ? m_leftHandPart->GetObject() : goal);
}

void Bow::Shoot() {
    Nock(arrowNormalPrefab).Get<ArrowNormal>()->Fire(m_moveDirection, normalFireForce);
    // Otherwise the string would stay where the hand last held it.
    PutStringAt(*diemKhongCangCung);
    engine::SoundManager::Play(launchShortSfx);
}

void Bow::ShootBigArrow() {
    Nock(arrowBigPrefab).Get<ArrowBig>()->Fire(m_moveDirection);
}

SceneObject& Bow::Nock(const Template& arrow) const {
    SceneObject& nocked = arrow.InstantiateAt(diemKhongCangCung->transform.Position2D());
    SpareWielder(*this, *nocked.Get<Arrow>()->collider2D);
    return nocked;
}

void Bow::PutStringAt(const SceneObject& point) const {
    // The line's points are in its own space, so the world position is converted. The line needs
    // at least two points, or at() throws.
    dayCung->points.at(1) = dayCung->GetTransform().InverseTransformPoint(point.transform.Position());
}

}  // namespace game
