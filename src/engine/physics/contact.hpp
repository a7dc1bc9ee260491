#pragma once

#include <optional>

#include "engine/physics/collider.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

struct ContactPoint {
    Vec2 position;
    Vec2 normal;  ///< Away from the other collider.
    float normalImpulse = 0;
};

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    /// What was struck: the object of the other body, or of the other collider if it has none.
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Ref<Body> body;
    Ref<Collider> ownCollider;
    Ref<Body> ownBody;
    /// Where they pressed hardest in this step. There is none when the contact ends.
    std::optional<ContactPoint> point;
};

}  // namespace engine
