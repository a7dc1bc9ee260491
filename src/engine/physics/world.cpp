/*
 * Runs the Box2D simulation and carries state between it and the scene's components. A step
 * attaches colliders to bodies, syncs bodies, colliders and joints in that order, lets Box2D
 * solve, and then updates the transforms and reports contacts. Queries do the same syncing up to
 * the colliders, so they see changes made since the last step. The lists hold plain pointers, so a
 * component must be removed before it is destroyed.
 */
#include "engine/physics/world.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/units.hpp"
#include "engine/scene/scene_graph.hpp"

namespace engine {
namespace {

constexpr Vec2 kDefaultGravity{0, -27};
// With Box2D's usual 8 and 3, a fighter's hinges visibly come apart.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// A component that was given nonsense is logged and switched off, so that it can't spoil every step.
template <class T, class Function>
void ForEachGuarded(const std::vector<T*>& components, Function function) {
    // Indexed, with the size read anew each time, so that a list that changes while a component is
    // handled leaves no dangling iterator.
    for (std::size_t index = 0; index < components.size(); ++index) {
        T& component = *components[index];
        if (!Guard([&] { function(component); })) component.SetEnabled(false);
    }
}

}  // namespace

World::World() : m_native(ToMetres(kDefaultGravity)) {
    const b2BodyDef fixed;
    m_fixedBody = m_native.CreateBody(&fixed);
    m_native.SetAllowSleeping(false);
    m_native.SetContactFilter(this);
}

void World::BeginSteps() {
    // 1 shows the latest step in full, which takes back the blending done for drawing before new
    // steps build on the transforms.
    Interpolate(1);
}

void World::Step(float step) {
    SyncColliders();
    ForEachGuarded(m_joints, [](Joint& joint) { joint.Sync(); });
    bool anyBullet = false;
    ForEachGuarded(m_bodies, [&](Body& body) {
        if (body.m_massStale) body.ApplyMass();
        body.BeforeStep(step);
        anyBullet |= body.bullet;
    });
    m_native.SetContinuousPhysics(anyBullet);
    // Warm starting scales the last step's impulses by the ratio of the steps, which jolts joints out of slow motion.
    m_native.SetWarmStarting(step <= m_lastStep);
    // It starts at 0, so the first step is not warm started. Going from 0.01 to 0.02 isn't either,
    // but a second 0.02 is.
    m_lastStep = step;
    m_contacts.BeforeStep();

    const auto start = std::chrono::steady_clock::now();
    m_native.Step(step, kVelocityIterations, kPositionIterations);
    m_solverTime += std::chrono::steady_clock::now() - start;

    for (Body* body : m_bodies) {
        body->AfterStep();
        body->Show(1);
    }
    m_contacts.AfterStep();
}

void World::Interpolate(float progress) {
    // Every write is read before the first transform changes, since a parent's change would look like one.
    SyncBodies();
    for (Body* body : m_bodies) body->Show(progress);
}

void World::Add(Body& body) {
    m_bodies.push_back(&body);
    // The new body is at the end whatever its depth; the flag makes AttachColliders sort again
    // before the next sync.
    m_attachmentsStale = true;
}

void World::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    m_attachmentsStale = true;
}

// Both loops end only because Detach and LetGo take the first entry off the body's list.
void World::DestroyNative(b2Body& body) {
    // Box2D would free these behind their components' backs.
    while (b2Fixture* fixture = body.GetFixtureList()) Collider::Of(*fixture).Detach();
    while (b2JointEdge* edge = body.GetJointList()) {
        reinterpret_cast<Joint*>(edge->joint->GetUserData().pointer)->LetGo();  // NOLINT(performance-no-int-to-ptr)
    }
    m_native.DestroyBody(&body);
}

void World::AttachColliders() {
    const std::uint64_t reparentingCount = State<SceneGraph>().ReparentingCount();
    if (!m_attachmentsStale && reparentingCount == m_reparentingCount) return;
    m_reparentingCount = reparentingCount;
    // Reparenting changes depths, hence the sort here: a root has 0, its grandchild 2.
    std::ranges::sort(m_bodies, {}, [](const Body* body) { return Depth(body->GetObject()); });
    ForEachGuarded(m_colliders, [](Collider& collider) { collider.Attach(); });
    m_attachmentsStale = false;
}

void World::IgnoreLayerCollision(Layer a, Layer b) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& ignored = m_ignoredLayers.at(static_cast<std::size_t>(own));
        ignored = ignored | other;
    }
    // Box2D asks ShouldCollide when a pair first comes near or is flagged for filtering, so
    // colliders already in contact must be refiltered.
    for (Collider* collider : m_colliders) collider->Refilter();
}

void World::Query(const Rect& area, LayerMask layers, const std::function<void(b2Fixture&, Collider&)>& visit) {
    struct Collector final : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
    } collector;

    SyncColliders();
    m_native.QueryAABB(&collector, {ToMetres(area.min), ToMetres(area.max)});
    // Visited only after Box2D is done walking its tree. The match is by bounding box, so a
    // fixture may lie outside the area itself, and visit must not destroy fixtures still to come.
    for (b2Fixture* fixture : collector.fixtures) {
        Collider& collider = Collider::Of(*fixture);
        if (layers.Contains(collider.m_layer)) visit(*fixture, collider);
    }
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider& first = Collider::Of(*a);
    const Collider& second = Collider::Of(*b);
    // One lookup is enough, as IgnoreLayerCollision marks both directions.
    return !m_ignoredLayers[static_cast<std::size_t>(first.m_layer)].Contains(second.m_layer) && !first.Ignores(second);
}

void World::SyncBodies() {
    AttachColliders();
    ForEachGuarded(m_bodies, [](Body& body) { body.Sync(); });
}

void World::SyncColliders() {
    SyncBodies();
    ForEachGuarded(m_colliders, [](Collider& collider) { collider.Sync(); });
}

}  // namespace engine
