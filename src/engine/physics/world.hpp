#pragma once

#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/physics/contact_tracker.hpp"

namespace engine {

class Joint;

/// Keeps Box2D in step with the enabled bodies, colliders and joints. Only the engine sees it.
class World final : b2ContactFilter {
public:
    World();

    /// Puts the transforms where the bodies really are, ahead of a frame's steps.
    void BeginSteps();
    void Step(float step);
    /// Puts the transforms between the last two steps, for drawing.
    void Interpolate(float progress);

    void Add(Body& body);
    void Add(Collider& collider);
    void Add(Joint& joint) { m_joints.push_back(&joint); }
    void Remove(Body& body) { std::erase(m_bodies, &body); }
    void Remove(Collider& collider) { std::erase(m_colliders, &collider); }
    void Remove(Joint& joint) { std::erase(m_joints, &joint); }
    void DestroyNative(b2Body& body);

    /// Gives each collider its body, if anything has happened that could change which one that is.
    void AttachColliders();
    void NoteDetachment() { m_attachmentsStale = true; }
    std::uint64_t NextColliderId() { return ++m_lastColliderId; }

    void IgnoreLayerCollision(Layer a, Layer b);
    void Query(const Rect& area, LayerMask layers, const std::function<void(b2Fixture&, Collider&)>& visit);

    b2World& Native() { return m_native; }
    b2Body& FixedBody() { return *m_fixedBody; }
    ContactTracker& Contacts() { return m_contacts; }
    double SolverSeconds() const { return m_solverTime.count(); }

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void SyncBodies();
    void SyncColliders();

    b2World m_native;
    b2Body* m_fixedBody;
    ContactTracker m_contacts{m_native};

    std::vector<Body*> m_bodies;  ///< Parents before children, the order in which transforms must be written.
    std::vector<Collider*> m_colliders;
    std::vector<Joint*> m_joints;
    std::array<LayerMask, 32> m_ignoredLayers;

    bool m_attachmentsStale = false;
    std::uint64_t m_reparentingCount = 0;
    std::uint64_t m_lastColliderId = 0;
    float m_lastStep = 0;
    std::chrono::duration<double> m_solverTime{};
};

}  // namespace engine
