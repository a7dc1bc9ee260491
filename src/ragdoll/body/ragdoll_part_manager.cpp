/*
 * Treats the separate bodies of a fighter as one. Pushes, velocities and muscle switches go to the
 * listed parts alone, while changes of place also take along the bodies that JointedBodies finds
 * through joints. Places are reckoned from the torso, so bodyPoint must be set before the fighter
 * is moved. The lookup by id is filled lazily from the part list.
 */
#include "ragdoll/body/ragdoll_part_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.hpp"
#include "engine/physics/joints.hpp"

namespace game {

const RagdollPartManager::PartsById& RagdollPartManager::DictPart() {
    // Parts that join listPart after the first successful build are not found by id.
    if (!m_dictPart.empty()) return m_dictPart;
    // Filled apart from the member, so that a duplicate id leaves m_dictPart empty and the next
    // call throws again instead of serving half a map.
    PartsById parts;
    for (const auto& part : listPart) {
        if (!parts.emplace(part->id, part).second) throw std::invalid_argument("Two parts have the id " + part->id);
    }
    return m_dictPart = std::move(parts);
}

Ref<RagdollPart> RagdollPartManager::GetPartById(std::string_view id) {
    const PartsById& parts = DictPart();
    const auto found = parts.find(id);
    return found == parts.end() ? nullptr : found->second;
}

bool RagdollPartManager::IsTouchingEnvironment() {
    if (std::ranges::any_of(listPart, [](const auto& part) { return part->TouchingEnvironment(); })) {
        m_lastTimeTouchingEnvironment = Time::Now();
        return true;
    }
    // With 0.75 s to keep and a touch last seen at 10.0, a call at 10.5 still says true and one at
    // 10.75 says false. The time is noted only when somebody asks, so a touch between two calls
    // goes unnoticed.
    return Time::Now() - m_lastTimeTouchingEnvironment < timeToKeepTouchingEnvironment;
}

Vec2 RagdollPartManager::CenterPoint() const {
    Vec2 sum(0);
    for (const auto& part : listPart) sum += part->GetTransform().Position2D();
    // Each part counts the same, whatever its mass. The list must not be empty.
    return sum / static_cast<float>(listPart.size());
}

Vec2 RagdollPartManager::OverAllVelocity() const {
    Vec2 sum(0);
    for (const auto& part : listPart) sum += part->rigidbody2D().Velocity();
    return sum;
}

void RagdollPartManager::AddForceToAllPart(Vec2 force, engine::ForceMode mode) const {
    for (const auto& part : listPart) part->rigidbody2D().AddForce(force, mode);
}

void RagdollPartManager::SetVelocityAllPart(Vec2 velocity) const {
    for (const auto& part : listPart) part->rigidbody2D().SetVelocity(velocity);
}

void RagdollPartManager::DoVelocity(Vec2 velocity, float duration) const {
    for (const auto& part : listPart) {
        engine::Body& body = part->rigidbody2D();
        // Each part starts from its own velocity, so they differ on the way and agree at the end.
        // Both axes are overwritten while the tween runs.
        engine::Tween::Between(body, body.Velocity(), velocity, duration, [&body](Vec2 now) { body.SetVelocity(now); });
    }
}

void RagdollPartManager::DoVelocityX(float velocityX, float duration) const {
    for (const auto& part : listPart) {
        engine::Body& body = part->rigidbody2D();
        // The y velocity is read afresh at each update; one captured at the start would cancel any
        // fall since then.
        engine::Tween::Between(body, body.Velocity().x, velocityX, duration,
                               [&body](float x) { body.SetVelocity({x, body.Velocity().y}); });
    }
}

void RagdollPartManager::MovePosition(Vec2 position) const {
    const Vec2 offset = position - bodyPoint->rigidbody2D().Position();
    for (const auto& body : JointedBodies()) body->MovePosition(body->Position() + offset);
}

void RagdollPartManager::SetPosition(Vec2 position) const {
    // Taken once, before anything moves. With the torso at (2, 1) and a target of (5, 1) it is (3,
    // 0), and a hand at (3, 2) lands on (6, 2).
    const Vec2 offset = position - bodyPoint->rigidbody2D().Position();
    for (const auto& body : JointedBodies()) body->SetPosition(body->Position() + offset);
}

void RagdollPartManager::IgnoreCollision(std::span<const Ref<engine::Collider>> colliders) const {
    for (const auto& part : listPart) {
        for (const auto& own : part->GetListCollider()) {
            for (const auto& other : colliders) own->IgnoreCollision(*other);
        }
    }
}

void RagdollPartManager::IgnoreCollision(engine::Collider& collider) const {
    const Ref<engine::Collider> one[] = {collider};
    IgnoreCollision(one);
}

void RagdollPartManager::SetActiveMuscle(bool value) const {
    for (const auto& part : listPart) part->SetActiveMuscle(value);
}

std::vector<Ref<engine::Body>> RagdollPartManager::JointedBodies() const {
    std::vector<Ref<engine::Body>> bodies;
    bodies.reserve(listPart.size());
    for (const auto& part : listPart) bodies.emplace_back(part->rigidbody2D());
    for (const auto& joint : GetObject().GetAllInChildren<engine::Joint>()) {
        const auto body = joint->GetObject().Get<engine::Body>();
        // A joint that is switched off or has no body at its other end ties nothing to the
        // fighter.
        if (!body || !joint->IsEnabled() || !joint->connectedBody) continue;
        // Both ends, since a grapple's hook is no longer below the fighter once it has been shot.
        for (const auto& end : {body, joint->connectedBody}) {
            // A body held by several joints must be listed once, or SetPosition would shift it by
            // the offset once per entry.
            if (std::ranges::find(bodies, end) == bodies.end()) bodies.push_back(end);
        }
    }
    return bodies;
}

}  // namespace game
