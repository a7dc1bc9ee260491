#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A sphere that notices other spheres. Nothing is pushed: an overlap is a contact unless one of them is a trigger.
class Collider3D final : public Component {
public:
    float radius = 0.5f;
    bool isTrigger = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct Contact3D {
    Ref<Collider3D> collider;
    Ref<Collider3D> ownCollider;
};

/// All there is of 3D physics. Use State<World3D>().
class World3D {
public:
    Vec3 gravity{0, -9.81f, 0};

    void Step();

private:
    friend class Collider3D;

    using Pair = std::pair<Ref<Collider3D>, Ref<Collider3D>>;

    static void Report(const Pair& pair, void (Component::*onTrigger)(Collider3D&),
                       void (Component::*onContact)(const Contact3D&));

    std::vector<Collider3D*> m_colliders;
    std::vector<Pair> m_overlaps;
};

}  // namespace engine
