/*
 * Keeps a Box2D body and the object's transform in step, in both directions. Access to the body's
 * state goes through Native, which first takes over changes to colliders, transform, settings and
 * mass, so the settings can be plain fields. For a physics step, BeforeStep turns move requests
 * into velocities and AfterStep puts back what should not last; Show then writes a pose between
 * the last two into the transform. What was written is remembered, so ReadTransform can tell
 * someone else's write from the body's own.
 */
#include "engine/physics/body.hpp"

#include <box2d/box2d.h>

#include "engine/base/storage.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/world.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kLeastInertia = 1e-3f;

b2BodyType ToNative(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Allows for the rounding that a change of parent brings.
bool SameRotation(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the nearer of the two is compared.
    const Quat gap = glm::dot(a, b) < 0 ? a + b : a - b;
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

Vec2 Body::Position() {
    return ToUnits(Native().GetPosition());
}

void Body::SetPosition(Vec2 position) {
    Teleport({position, Rotation()});
}

float Body::Rotation() {
    return glm::degrees(Native().GetAngle());
}

void Body::SetRotation(float angle) {
    Teleport({Position(), angle});
}

Vec2 Body::Velocity() {
    return ToUnits(Native().GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    Native().SetLinearVelocity(ToMetres(velocity));
}

float Body::AngularVelocity() {
    return glm::degrees(Native().GetAngularVelocity());
}

void Body::SetAngularVelocity(float velocity) {
    Native().SetAngularVelocity(ToRadians(velocity));
}

void Body::AddForce(Vec2 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        Native().ApplyLinearImpulseToCenter(ToMetres(force), true);
    } else {
        Native().ApplyForceToCenter(ToMetres(force), true);
    }
}

void Body::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
    AddForce(force, mode);
    // The force's lever about the centre of mass: a force of (0, 2) applied 3 units to its right
    // gives a torque of 6.
    AddTorque(Cross(position - ToUnits(Native().GetWorldCenter()), force), mode);
}

void Body::AddTorque(float torque, ForceMode mode) {
    const float scaled = Finite(torque) / kUnitsPerMetreSquared;
    if (mode == ForceMode::Impulse) {
        Native().ApplyAngularImpulse(scaled, true);
    } else {
        Native().ApplyTorque(scaled, true);
    }
}

std::vector<Ref<Collider>> Body::Colliders() {
    // Colliders must be attached before m_body can be compared. Those that belong to a body
    // further down are left out.
    State<World>().AttachColliders();
    std::vector<Ref<Collider>> colliders = GetObject().GetAllInChildren<Collider>();
    std::erase_if(colliders, [this](const Ref<Collider>& collider) { return collider->m_body.Get() != this; });
    return colliders;
}

void Body::OnEnable() {
    State<World>().Add(*this);
    // The pose and settings are in place before the body is enabled.
    Sync();
    m_native->SetEnabled(true);
    // Without this, Show would sweep in from an old pose.
    m_previous = CurrentPose();
}

void Body::OnDisable() {
    State<World>().Remove(*this);
    if (m_native) m_native->SetEnabled(false);
}

void Body::OnDestroy() {
    if (m_native) State<World>().DestroyNative(*std::exchange(m_native, nullptr));
}

b2Body& Body::Native() {
    State<World>().AttachColliders();
    Sync();
    return *m_native;
}

void Body::Sync() {
    if (!m_native) {
        b2BodyDef definition;
        definition.enabled = false;
        m_native = State<World>().Native().CreateBody(&definition);
        m_applied.reset();
        // These match a new Box2D body, at the origin with angle 0, so ReadTransform takes any
        // other transform for a change and moves the body there.
        m_shownPosition = Vec3(0);
        m_shownRotation = m_facing = Quat(1, 0, 0, 0);
    }
    ReadTransform();
    if (m_applied != static_cast<const BodySettings&>(*this)) ApplySettings();
    // Last, because ApplySettings marks the mass stale: Box2D can work out its own mass anew in
    // SetType and SetFixedRotation.
    if (m_massStale) ApplyMass();
}

void Body::ApplySettings() {
    m_applied = static_cast<const BodySettings&>(*this);
    m_native->SetType(ToNative(type));
    m_native->SetGravityScale(gravityScale);
    m_native->SetLinearDamping(linearDrag);
    m_native->SetAngularDamping(angularDrag);
    m_native->SetFixedRotation(freezeRotation);
    m_native->SetBullet(bullet);
    m_massStale = true;
}

void Body::ApplyMass() {
    m_massStale = false;
    if (type != BodyType::Dynamic) return;

    float area = 0;
    float areaInertia = 0;
    b2Vec2 center(0, 0);
    for (const b2Fixture* fixture = m_native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        areaInertia += piece.I;
        center += piece.mass * piece.center;
    }

    b2MassData data;
    data.mass = std::max(Finite(mass), kLeastMass);
    float aboutCenter = data.mass;  // With nothing solid, as if it were a ring of radius 1.
    if (area > 0) {
        center *= 1 / area;
        // Moves the inertia from the origin to the centre. A 2 by 2 m square, 3 m off, has an area
        // of 4 and an areaInertia of 38.67; 38.67 / 4 - 9 leaves 0.67 for each kilogram.
        aboutCenter = data.mass * (areaInertia / area - center.LengthSquared()) * kUnitsPerMetreSquared;
    }
    data.center = centerOfMass ? ToMetres(*centerOfMass) : center;
    const float offCenter = data.mass * data.center.LengthSquared();
    // Box2D takes the off-centre share out again, and aborts unless rounding leaves something.
    data.I = offCenter + std::max(std::max(inertia.value_or(aboutCenter), kLeastInertia) / kUnitsPerMetreSquared,
                                  offCenter * 1e-4f);
    const b2Vec2 velocity = m_native->GetLinearVelocity();
    // SetMassData shifts the velocity of a turning body when its centre moves, so the earlier one
    // is put back.
    m_native->SetMassData(&data);
    m_native->SetLinearVelocity(velocity);
}

void Body::ReadTransform() {
    const Transform& transform = GetTransform();
    const Vec2 shift = transform.Position() - m_shownPosition;
    // The threshold is about 0.0003 units. The negated form makes NaN count as a move.
    const bool moved = !(glm::dot(shift, shift) < 1e-7f);
    const bool turned = !SameRotation(transform.Rotation(), m_shownRotation);
    if (!moved && !turned) return;

    // Only what was written is taken over: the rest of the transform trails the body.
    Pose pose = CurrentPose();
    if (moved) m_previous.position = pose.position = transform.Position2D();
    if (turned) {
        // Adds the shortest way round, to keep full turns: at 710, a transform turned to 355 gives
        // 715.
        m_previous.angle = pose.angle += DeltaAngle(pose.angle, transform.Angle());
        // What is left of the rotation without the angle; WriteTransform multiplies it back in.
        m_facing = FromAngle(-pose.angle) * transform.Rotation();
    }
    m_shownPosition = transform.Position();
    m_shownRotation = transform.Rotation();
    m_native->SetTransform(ToMetres(pose.position), ToRadians(pose.angle));
}

void Body::Teleport(const Pose& pose) {
    // Bodies below this one would be carried along by the transform, so they are put back afterwards.
    std::vector<Ref<Body>> below = GetObject().GetAllInChildren<Body>();
    std::erase_if(below, [this](const Ref<Body>& body) {
        return body.Get() == this || !body->IsActiveAndEnabled() || body->type != BodyType::Dynamic;
    });
    // Takes in transform writes still pending below, before this move shifts those transforms.
    for (const Ref<Body>& body : below) body->Sync();
    // m_native exists here, as the callers have read Position or Rotation through Native.
    m_native->SetTransform(ToMetres(pose.position), ToRadians(pose.angle));
    m_previous = pose;
    WriteTransform(pose);
    for (const Ref<Body>& body : below) body->WriteTransform(body->CurrentPose());
}

void Body::BeforeStep(float step) {
    m_previous = CurrentPose();
    const bool dynamic = type == BodyType::Dynamic;
    // Each velocity allows for the drag and gravity that the step applies before it moves the body.
    if (const auto angle = std::exchange(m_turnTo, std::nullopt); angle && !freezeRotation) {
        const float velocity = DeltaAngle(m_previous.angle, *angle) / step;
        // Box2D divides by 1 + step * drag: at 0.02 and 5, a wanted 10 is set as 11.
        m_native->SetAngularVelocity(ToRadians(dynamic ? velocity * (1 + step * angularDrag) : velocity));
        m_turnedKinematically = !dynamic;
    }
    if (const auto position = std::exchange(m_moveTo, std::nullopt)) {
        Vec2 velocity = (*position - m_previous.position) / step;
        if (dynamic) {
            // With a step of 0.02, no drag and gravity of -10, a wanted 5 upwards is set as 5.2,
            // of which gravity takes 0.2.
            velocity =
                velocity * (1 + step * linearDrag) - ToUnits(m_native->GetWorld()->GetGravity()) * gravityScale * step;
        }
        m_velocityBeforeMove = ToUnits(m_native->GetLinearVelocity());
        m_native->SetLinearVelocity(ToMetres(velocity));
    }
    // A resting body that isn't dynamic is not shown, which leaves its transform free to follow
    // the parent.
    m_moving = dynamic || m_native->GetAngularVelocity() != 0 || m_native->GetLinearVelocity() != b2Vec2(0, 0);
}

void Body::AfterStep() {
    if (const auto velocity = std::exchange(m_velocityBeforeMove, std::nullopt)) {
        m_native->SetLinearVelocity(ToMetres(*velocity));
    }
    // Damping doesn't slow a kinematic body, so it would turn on past the angle asked for.
    if (std::exchange(m_turnedKinematically, false)) m_native->SetAngularVelocity(0);
}

void Body::Show(float progress) {
    if (!m_moving && type != BodyType::Dynamic) return;
    const Pose current = CurrentPose();
    WriteTransform(
        {Lerp(m_previous.position, current.position, progress), Lerp(m_previous.angle, current.angle, progress)});
}

void Body::WriteTransform(const Pose& pose) {
    Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(FromAngle(pose.angle) * m_facing);
    // Read back rather than copied from the pose, since the way through the parent may round, and
    // ReadTransform could take the difference for a move.
    m_shownPosition = transform.Position();
    m_shownRotation = transform.Rotation();
}

Body::Pose Body::CurrentPose() const {
    return {ToUnits(m_native->GetPosition()), glm::degrees(m_native->GetAngle())};
}

}  // namespace engine
