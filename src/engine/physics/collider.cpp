/*
 * Turns a shape's pieces into Box2D fixtures and keeps these in line with the object's transform,
 * tunables and layer. Attach builds one fixture for each piece, in the same order, and records
 * what it applied in m_applied, m_layer and m_placement. Sync compares the present state with
 * those records and touches Box2D only where they differ. Detach empties m_fixtures, which is what
 * lets the next Attach build anew. Changes that can alter a body's mass only mark it stale here.
 */
#include "engine/physics/collider.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/storage.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/world.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

// Box2D aborts on a polygon with a side or an area near zero, and several things grow from scale 0.
constexpr float kLeastSize = 0.05f;

void Fit(b2CircleShape& circle, const Shape::Piece& piece, const Affine& placement) {
    circle.m_p = ToMetres(placement.Point(piece.points.front()));
    // A Box2D circle has a single radius, so an uneven scale can't flatten it. A radius scaled
    // down to 0 is held at 0.025 units.
    circle.m_radius = ToMetres(std::max(piece.radius * placement.LargestScale(), kLeastSize / 2));
}

void Fit(b2PolygonShape& polygon, const Shape::Piece& piece, const Affine& placement) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    const Vec2 first = placement.Point(piece.points.front());
    Rect bounds{first, first};
    float doubleArea = 0;
    float shortestSide = std::numeric_limits<float>::max();
    // Starting from the last point makes the first pass measure the side that closes the polygon.
    Vec2 previous = placement.Point(piece.points.back());
    for (std::size_t index = 0; index < piece.points.size(); ++index) {
        const Vec2 corner = placement.Point(piece.points[index]);
        // Throws if the piece has more than b2_maxPolygonVertices points.
        corners.at(index) = ToMetres(corner);
        bounds = bounds.Including(corner);
        // Sums triangles fanned out from the first corner. The unit square (0,0), (1,0), (1,1),
        // (0,1) adds 0, 0, 1 and 1, so 2 is twice its area. Mirroring turns the sign, hence the
        // std::abs below.
        doubleArea += Cross(previous - first, corner - first);
        shortestSide = std::min(shortestSide, glm::distance(previous, corner));
        previous = corner;
    }

    if (shortestSide >= kLeastSize / 2 && std::abs(doubleArea) >= kLeastSize * kLeastSize) {
        polygon.Set(corners.data(), static_cast<int>(piece.points.size()));
    } else {
        // A degenerate piece becomes its bounding box, at least 0.05 thick each way: a rectangle
        // of 2 by 0.01 fails the side test and becomes 2 by 0.05. SetAsBox takes half sizes.
        const b2Vec2 half = ToMetres(glm::max(bounds.Size(), kLeastSize) / 2.0f);
        polygon.SetAsBox(half.x, half.y, ToMetres(bounds.Center()), 0);
    }
}

void Fit(b2Shape& shape, const Shape::Piece& piece, const Affine& placement) {
    if (shape.GetType() == b2Shape::e_circle) {
        Fit(static_cast<b2CircleShape&>(shape), piece, placement);
    } else {
        Fit(static_cast<b2PolygonShape&>(shape), piece, placement);
    }
}

// Compares all six numbers of the transforms. Sync replaces its record only when it refits, so
// slow drift adds up until it passes the threshold.
bool Near(const Affine& a, const Affine& b) {
    const Vec2 gap = glm::max(glm::max(glm::abs(a.x - b.x), glm::abs(a.y - b.y)), glm::abs(a.origin - b.origin));
    return std::max(gap.x, gap.y) < 1e-3f;
}

}  // namespace

Collider::Collider(Shape shape) : m_shape(std::move(shape)), m_id(State<World>().NextColliderId()) {}

void Collider::SetShape(Shape shape) {
    // Sync pairs fixtures with pieces by index, so the old fixtures must go before the pieces
    // change.
    Detach();
    m_shape = std::move(shape);
}

Ref<Body> Collider::AttachedBody() const {
    return GetObject().GetInParent<Body>();
}

Rect Collider::Bounds() const {
    const Affine toWorld = GetTransform().ToWorld();
    std::optional<Rect> bounds;
    for (const Shape::Piece& piece : m_shape.pieces) {
        for (const Vec2& point : piece.points) {
            // Rect::Around is given a full size, hence twice the radius.
            const Rect around = Rect::Around(toWorld.Point(point), Vec2(2 * piece.radius * toWorld.LargestScale()));
            bounds = bounds.value_or(around).Including(around.min).Including(around.max);
        }
    }
    return bounds.value_or(Rect{toWorld.origin, toWorld.origin});
}

// The entry is kept by the collider with the higher id, whichever side is asked: calling this on 3
// with 7 forwards to 7, which stores 3.
void Collider::IgnoreCollision(Collider& other, bool ignore) {
    if (other.m_id > m_id) return other.IgnoreCollision(*this, ignore);
    // Keeps an id from being listed twice, and spares the refiltering when nothing changes.
    if (Ignores(other) == ignore) return;
    if (ignore) {
        m_ignoredIds.push_back(other.m_id);
    } else {
        std::erase(m_ignoredIds, other.m_id);
    }
    Refilter();
}

bool Collider::Ignores(const Collider& other) const {
    if (other.m_id > m_id) return other.Ignores(*this);
    return std::find(m_ignoredIds.begin(), m_ignoredIds.end(), other.m_id) != m_ignoredIds.end();
}

void Collider::OnEnable() {
    State<World>().Add(*this);
}

void Collider::OnDisable() {
    State<World>().Remove(*this);
    Detach();
}

void Collider::OnDestroy() {
    State<World>().Contacts().EndAllOf(*this);
}

// Valid only for fixtures made by Attach, which stores the collider's address in their user data.
Collider& Collider::Of(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void Collider::Attach() {
    const Ref<Body> body = AttachedBody();
    if (!m_fixtures.empty() && body == m_body) return;
    Detach();
    // Must be set before Placement is called, which works in this body's frame.
    m_body = body;
    if (body) body->Sync();
    b2Body& native = body ? *body->m_native : State<World>().FixedBody();

    m_placement = Placement();
    // Copies only the ColliderSettings part of the collider.
    m_applied = *this;
    m_layer = GetObject().layer;
    for (const Shape::Piece& piece : m_shape.pieces) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        // A piece with one point is a circle. Both shapes can be locals, since CreateFixture
        // clones the one it is given.
        b2Shape& shape = piece.points.size() == 1 ? static_cast<b2Shape&>(circle) : polygon;
        Fit(shape, piece, m_placement);

        b2FixtureDef definition;
        definition.shape = &shape;
        definition.isSensor = isTrigger;
        definition.friction = friction;
        definition.restitution = restitution;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        m_fixtures.push_back(native.CreateFixture(&definition));
    }
    if (body) body->m_massStale = true;
}

// May be repeated: the list is emptied at the first call, so a second one finds no fixture to
// destroy.
void Collider::Detach() {
    for (b2Fixture* fixture : std::exchange(m_fixtures, {})) {
        // Box2D works out the mass anew here, which would shift the velocity of a spinning body.
        b2Body& native = *fixture->GetBody();
        const b2Vec2 velocity = native.GetLinearVelocity();
        native.DestroyFixture(fixture);
        native.SetLinearVelocity(velocity);
    }
    if (m_body) m_body->m_massStale = true;
    m_body = nullptr;
    State<World>().NoteDetachment();
}

void Collider::Sync() {
    if (m_fixtures.empty()) return;
    if (m_applied != *this || m_layer != GetObject().layer) {
        m_applied = *this;
        m_layer = GetObject().layer;
        for (b2Fixture* fixture : m_fixtures) {
            fixture->SetSensor(isTrigger);
            fixture->SetFriction(friction);
            fixture->SetRestitution(restitution);
        }
        Refilter();
        if (m_body) m_body->m_massStale = true;
    }

    const Affine placement = Placement();
    if (Near(placement, m_placement)) return;
    // The shapes are changed in place: new fixtures would begin all their contacts again.
    m_placement = placement;
    for (std::size_t index = 0; index < m_fixtures.size(); ++index) {
        Fit(*m_fixtures[index]->GetShape(), m_shape.pieces[index], placement);
    }
    b2Body& native = *m_fixtures.front()->GetBody();
    // Placing the body where it already is makes Box2D work out its fixtures' bounding boxes
    // again. Without this the broad phase would keep the boxes of the old shapes.
    native.SetTransform(native.GetPosition(), native.GetAngle());
    if (m_body) m_body->m_massStale = true;
}

void Collider::Refilter() {
    for (b2Fixture* fixture : m_fixtures) fixture->Refilter();
    // Box2D looks for new pairs only at the end of a step, unless a body was placed.
    b2Body& fixed = State<World>().FixedBody();
    // The fixed body isn't moved. The call lets colliders that already overlap when their
    // filtering changes be paired in the next step, not one later.
    if (!m_fixtures.empty()) fixed.SetTransform(fixed.GetPosition(), 0);
}

// Gives the transform from the object's space to the body's frame, or to the world without a body.
// The body's rotation and position are taken out but its scale stays in, as Box2D bodies have
// none.
Affine Collider::Placement() const {
    Affine toWorld = GetTransform().ToWorld();
    if (!m_body) return toWorld;
    const Transform& body = m_body->GetTransform();
    const Vec2 right = Normalized(Vec2(body.Right()));
    // The inverse of the body's rotation. With the body at (10, 0) turned by 90 degrees, right is
    // (0, 1), and a collider at (10, 2) has the offset (0, 2), which becomes (2, 0).
    const Affine unturn{{right.x, -right.y}, {right.y, right.x}, {}};
    return unturn * Affine{toWorld.x, toWorld.y, toWorld.origin - body.Position2D()};
}

}  // namespace engine
