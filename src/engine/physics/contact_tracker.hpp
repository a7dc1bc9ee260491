#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/contact.hpp"

class b2World;

namespace engine {

/// Notes which colliders touch during a step, and tells their components afterwards, outside the solver.
class ContactTracker final : public b2ContactListener {
public:
    explicit ContactTracker(b2World& world);

    void BeforeStep();
    /// Reports what began, lasted and ended.
    void AfterStep();
    /// Ends its contacts now, while the other sides can still look at it.
    void EndAllOf(const Collider& collider);

private:
    enum class Stage { Begin, Stay, End };

    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool seen = false;
        bool begun = false;
        bool ended = false;
        std::optional<ContactPoint> point;  ///< As b sees it.
    };

    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    Touch& Note(b2Contact& contact, bool trigger);
    void Report(Touch& touch, Stage stage);
    static void Tell(Collider& own, Collider& other, bool trigger, Stage stage,
                     const std::optional<ContactPoint>& point);

    b2World& m_world;
    b2Body* m_marker;
    std::vector<Touch> m_touches;
};

}  // namespace engine
