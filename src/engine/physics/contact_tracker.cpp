#include "engine/physics/contact_tracker.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/base/errors.hpp"
#include "engine/physics/units.hpp"

namespace engine {
namespace {

/// Units a second. Below this a bullet can't cross a limb in one step.
constexpr float kLeastSweptSpeed = 20;

/// A bullet that lies or scrapes against a limb would be swept at every step, and hold the limb back from its joints.
bool NeedsSweep(const b2Contact& contact, bool wasTouching) {
    const auto sweeps = [wasTouching](const b2Body& body, const b2Body& other) {
        if (!body.IsBullet()) return false;
        if (!other.GetJointList()) return true;
        return !wasTouching && glm::length(ToUnits(body.GetLinearVelocity())) > kLeastSweptSpeed;
    };
    const b2Body& a = *contact.GetFixtureA()->GetBody();
    const b2Body& b = *contact.GetFixtureB()->GetBody();
    return sweeps(a, b) || sweeps(b, a);
}

}  // namespace

ContactTracker::ContactTracker(b2World& world) : m_world(world) {
    // Box2D doesn't say when a step enters its time-of-impact phase. By then this spinning body has turned.
    b2BodyDef marker;
    marker.type = b2_kinematicBody;
    marker.angularVelocity = 1;
    m_marker = world.CreateBody(&marker);
    world.SetContactListener(this);
}

void ContactTracker::BeforeStep() {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.ended || !touch.a || !touch.b; });
    for (Touch& touch : m_touches) {
        touch.seen = false;
        touch.point.reset();
    }
    if (m_world.GetContinuousPhysics()) m_marker->SetTransform({0, 0}, 0);
}

void ContactTracker::AfterStep() {
    for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching() && (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) {
            Note(*contact, true);
        }
    }
    // Ends come first, so that stepping from one floor onto the next leaves a flag set.
    for (Touch& touch : m_touches) {
        if (!touch.seen) Report(touch, Stage::End);
    }
    for (Touch& touch : m_touches) {
        if (touch.begun) Report(touch, Stage::Stay);
    }
    // The solver's order follows the order in which bodies were made. Where a component heeds only the first of the
    // contacts that begin together, as a blade does, the hardest one is the fair choice.
    std::vector<std::pair<float, std::size_t>> begun;
    for (std::size_t index = 0; index < m_touches.size(); ++index) {
        const Touch& touch = m_touches[index];
        if (!touch.begun)
            begun.emplace_back(touch.point ? -touch.point->normalImpulse : 0.0f, index);  // Hardest first.
    }
    std::ranges::sort(begun);
    for (const auto& entry : begun) Report(m_touches[entry.second], Stage::Begin);
}

void ContactTracker::EndAllOf(const Collider& collider) {
    for (Touch& touch : m_touches) {
        if (touch.a.Get() == &collider || touch.b.Get() == &collider) Report(touch, Stage::End);
    }
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold* before) {
    // Continuous collision ignores joints and would tear fighters open against walls, so only bullets get it.
    const bool timeOfImpact = m_world.GetContinuousPhysics() && m_marker->GetAngle() != 0;
    if (timeOfImpact && !NeedsSweep(*contact, before->pointCount > 0)) contact->SetEnabled(false);
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    Touch& touch = Note(*contact, false);
    const float towardsB = touch.a.Get() == &Collider::Of(*contact->GetFixtureA()) ? 1 : -1;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    for (int index = 0; index < impulse->count; ++index) {
        const float strength = impulse->normalImpulses[index] * kUnitsPerMetre;
        if (touch.point && strength <= touch.point->normalImpulse) continue;
        touch.point = {ToUnits(manifold.points[index]), Vec2(manifold.normal.x, manifold.normal.y) * towardsB,
                       strength};
    }
}

ContactTracker::Touch& ContactTracker::Note(b2Contact& contact, bool trigger) {
    Collider* a = &Collider::Of(*contact.GetFixtureA());
    Collider* b = &Collider::Of(*contact.GetFixtureB());
    if (a->Id() > b->Id()) std::swap(a, b);
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& touch) {
        return touch.a.Get() == a && touch.b.Get() == b && touch.trigger == trigger;
    });
    Touch& touch = found != m_touches.end() ? *found : m_touches.emplace_back(Touch{a, b, trigger});
    touch.seen = true;
    return touch;
}

void ContactTracker::Report(Touch& touch, Stage stage) {
    if (touch.ended || !touch.a || !touch.b) return;
    touch.ended = stage == Stage::End;
    if (touch.ended && !touch.begun) return;
    touch.begun = true;

    std::optional<ContactPoint> point = touch.ended ? std::nullopt : touch.point;
    Tell(*touch.b, *touch.a, touch.trigger, stage, point);
    if (!touch.a || !touch.b) return;
    if (point) point->normal = -point->normal;
    Tell(*touch.a, *touch.b, touch.trigger, stage, point);
}

void ContactTracker::Tell(Collider& own, Collider& other, bool trigger, Stage stage,
                          const std::optional<ContactPoint>& point) {
    const auto bodyOf = [](const Collider& collider) {
        return collider.m_fixtures.empty() ? collider.AttachedBody() : collider.m_body;
    };
    const Ref<Body> ownBody = bodyOf(own);
    std::optional<Contact> contact;

    const auto tell = [&](Component& component) {
        if (trigger) {
            if (stage == Stage::Begin) component.OnTriggerBegin(other);
            if (stage == Stage::Stay) component.OnTriggerStay(other);
            if (stage == Stage::End) component.OnTriggerEnd(other);
            return;
        }
        if (!contact) {
            const Ref<Body> body = bodyOf(other);
            contact = Contact{body ? body->GetObject() : other.GetObject(), other, body, own, ownBody, point};
        }
        if (stage == Stage::Begin) component.OnContactBegin(*contact);
        if (stage == Stage::Stay) component.OnContactStay(*contact);
        if (stage == Stage::End) component.OnContactEnd(*contact);
    };
    const auto tellAllOn = [&](const SceneObject& object) {
        for (std::size_t index = 0; index < object.ComponentCount() && !other.IsGone(); ++index) {
            Component& component = object.ComponentAt(index);
            if (stage == Stage::Stay && component.Ignores(trigger ? Phase::TriggerStay : Phase::ContactStay)) continue;
            if (component.IsActiveAndEnabled() && component.m_started) Guard([&] { tell(component); });
        }
    };

    tellAllOn(own.GetObject());
    if (ownBody && &ownBody->GetObject() != &own.GetObject()) tellAllOn(ownBody->GetObject());
}

}  // namespace engine
