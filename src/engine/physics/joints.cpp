#include "engine/physics/joints.hpp"

#include <box2d/box2d.h>

#include "engine/base/storage.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/world.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

/// From an object's space to its body's frame, which knows neither scale nor mirroring.
Vec2 InBodyFrame(const Transform& transform, Vec2 local) {
    return Rotated(transform.ToWorld().Vector(local), -transform.Angle());
}

/// In radians. Body angles count whole turns, so a given reference is moved by as many as brings it nearest.
float ReferenceAngle(std::optional<float> given, const b2Body& connected, const b2Body& own) {
    const float present = glm::degrees(own.GetAngle() - connected.GetAngle());
    return ToRadians(given ? present + DeltaAngle(present, *given) : present);
}

/// Anchored where the link says. Box2D's kinds of joint share these fields, but no base that holds them; `link` is a
/// Joint::Link, which only a joint may name.
template <class Definition>
Definition Anchored(const auto& link) {
    Definition definition;
    definition.localAnchorA = ToMetres(link.connectedAnchor);
    definition.localAnchorB = ToMetres(link.ownAnchor);
    return definition;
}

/// Also holds the bodies at the given angle to each other, or else at the present one.
template <class Definition>
Definition Angled(const auto& link, std::optional<float> referenceAngle) {
    auto definition = Anchored<Definition>(link);
    definition.referenceAngle = ReferenceAngle(referenceAngle, link.connected, link.own);
    return definition;
}

}  // namespace

float Joint::Gap() const {
    return m_native ? glm::length(ToUnits(m_native->GetAnchorA() - m_native->GetAnchorB())) : 0;
}

b2Joint* Joint::Create(b2JointDef& definition, const Link& link) {
    definition.bodyA = &link.connected;
    definition.bodyB = &link.own;
    definition.collideConnected = collideConnected;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return link.own.GetWorld()->CreateJoint(&definition);
}

void Joint::OnEnable() {
    State<World>().Add(*this);
}

void Joint::OnDisable() {
    State<World>().Remove(*this);
    LetGo();
}

void Joint::Sync() {
    if (m_heldBody != connectedBody) LetGo();
    if (!m_native) {
        const Ref<Body> body = GetObject().Get<Body>();
        const bool toWorld = connectedBody == Ref<Body>();
        if (!body || body == connectedBody || !(toWorld || connectedBody)) return;

        b2Body& own = body->Native();
        b2Body& connected = toWorld ? State<World>().FixedBody() : connectedBody->Native();
        const Vec2 ownAnchor = InBodyFrame(GetTransform(), anchor);
        Vec2 otherAnchor = ToUnits(connected.GetLocalPoint(own.GetWorldPoint(ToMetres(ownAnchor))));
        if (connectedAnchor) {
            otherAnchor = toWorld ? *connectedAnchor : InBodyFrame(connectedBody->GetTransform(), *connectedAnchor);
        }
        m_native = TakeHold({connected, own, otherAnchor, ownAnchor});
        m_heldBody = connectedBody;
    }
    ApplyTunables(*m_native);
}

void Joint::LetGo() {
    if (m_native) State<World>().Native().DestroyJoint(std::exchange(m_native, nullptr));
}

b2Joint* HingeJoint::TakeHold(const Link& link) {
    auto definition = Angled<b2RevoluteJointDef>(link, referenceAngle);
    return Create(definition, link);
}

void HingeJoint::ApplyTunables(b2Joint& joint) {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    hinge.EnableLimit(useLimits);
    hinge.SetLimits(ToRadians(std::min(lowerAngle, upperAngle)), ToRadians(std::max(lowerAngle, upperAngle)));
}

b2Joint* FixedJoint::TakeHold(const Link& link) {
    auto definition = Angled<b2WeldJointDef>(link, referenceAngle);
    return Create(definition, link);
}

b2Joint* DistanceJoint::TakeHold(const Link& link) {
    auto definition = Anchored<b2DistanceJointDef>(link);
    definition.length = distance ? ToMetres(*distance)
                                 : b2Distance(link.connected.GetWorldPoint(definition.localAnchorA),
                                              link.own.GetWorldPoint(definition.localAnchorB));
    definition.minLength = maxDistanceOnly ? 0 : definition.length;
    definition.maxLength = definition.length;
    return Create(definition, link);
}

}  // namespace engine
