/*
 * Muscles and scripted moves all act through the part's one physics body, which is fetched on
 * creation, so nothing here may run before that. Solid contacts and triggers feed the same flag,
 * which the fighter as a whole polls to learn whether it has a foothold.
 */
#include "ragdoll/body/ragdoll_part.hpp"

#include "core/util/libraries.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/joints.hpp"

namespace game {

void TurnByMuscle(engine::Body& body, float force, float targetRotation) {
    // With a step of 0.02 s, a force of 15 closes 0.3 of the gap: from 0 toward 90 degrees it asks
    // for 27.
    body.MoveRotation(engine::LerpAngle(body.Rotation(), targetRotation, Time::FixedStep() * force));
}

std::vector<Ref<engine::Collider>> RagdollPart::GetListCollider() const {
    return m_rigidbody2D->Colliders();
}

void RagdollPart::SetUseJointLimit(bool use) const {
    // The torso hangs on nothing.
    if (const auto hinge = GetObject().Get<engine::HingeJoint>()) hinge->useLimits = use;
}

void RagdollPart::ApplyMuscle(float force, float targetRotation) const {
    if (m_activeMuscle) TurnByMuscle(*m_rigidbody2D, force, targetRotation);
}

void RagdollPart::MovePositionTowards(Vec2 targetPos, float maxDistanceDelta) const {
    MovePosition(engine::MoveTowards(m_rigidbody2D->Position(), targetPos, maxDistanceDelta));
}

void RagdollPart::DoMovePosition(Vec2 position, float duration) {
    // Two running tweens would both steer the same body, each toward its own goal.
    m_tweenerDoMovePosition.Kill();
    m_tweenerDoMovePosition = engine::Tween::Between(this, m_rigidbody2D->Position(), position, duration,
                                                     [this](Vec2 point) { MovePosition(point); });
}

void RagdollPart::OnCreate() {
    m_rigidbody2D = GetObject().Get<engine::Body>();
    m_environmentLayer = LayerLibrary::Environment();
}

void RagdollPart::OnContactBegin(const engine::Contact& contact) {
    NoteTouch(*contact.object, true);
}

void RagdollPart::OnContactEnd(const engine::Contact& contact) {
    NoteTouch(*contact.object, false);
}

void RagdollPart::OnTriggerBegin(engine::Collider& other) {
    NoteTouch(other.GetObject(), true);
}

void RagdollPart::OnTriggerEnd(engine::Collider& other) {
    NoteTouch(other.GetObject(), false);
}

void RagdollPart::NoteTouch(const SceneObject& other, bool touching) {
    // Touching or leaving anything on another layer keeps the flag as it is.
    if (other.layer == m_environmentLayer) m_touchingEnvironment = touching;
}

}  // namespace game
