/*
 * Gathers the bodies reported by trigger contacts, then pushes and slows each dynamic one once in
 * the next physics step, however many of its colliders overlap.
 */
#include "engine/physics/area_effector.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"

namespace engine {

void AreaEffector::OnTriggerStay(Collider& other) {
    const Ref<Body> body = other.AttachedBody();
    if (body && std::find(m_inside.begin(), m_inside.end(), body) == m_inside.end()) m_inside.push_back(body);
}

void AreaEffector::OnPhysicsStep() {
    const float step = Time::FixedStep();
    for (const Ref<Body>& body : m_inside) {
        if (!body || body->type != BodyType::Dynamic) continue;
        body->AddForce(force);
        // With a step of 0.02 and a drag of 5, the velocity is divided by 1.1.
        body->SetVelocity(body->Velocity() / (1 + step * linearDrag));
        body->SetAngularVelocity(body->AngularVelocity() / (1 + step * angularDrag));
    }
    m_inside.clear();
}

}  // namespace engine
