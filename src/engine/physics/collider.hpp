#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/body.hpp"
#include "engine/physics/shape.hpp"
#include "engine/scene/layers.hpp"

class b2Fixture;

namespace engine {

/// A collider's tunables. They may be changed at any time.
struct ColliderSettings {
    /// A trigger reports what overlaps it, and stops nothing.
    bool isTrigger = false;
    float friction = 0.4f;
    float restitution = 0;

    bool operator==(const ColliderSettings&) const = default;
};

/// A shape that follows its object's place and scale. It belongs to the nearest body on or above its object, and is
/// part of the fixed world if there is none. Two colliders meet only if one has a dynamic body.
class Collider final : public Component, public ColliderSettings {
public:
    explicit Collider(Shape shape);

    const Shape& GetShape() const { return m_shape; }
    void SetShape(Shape shape);

    /// Empty for the fixed world.
    Ref<Body> AttachedBody() const;
    /// In the world, as drawn.
    Rect Bounds() const;

    /// Holds for as long as both exist, through disabling too.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// Rises in the order of creation.
    std::uint64_t Id() const { return m_id; }

private:
    friend class Body;
    friend class ContactTracker;
    friend class World;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static Collider& Of(b2Fixture& fixture);

    void Attach();
    void Detach();
    /// Follows the tunables, the layer and the transform.
    void Sync();
    void Refilter();
    Affine Placement() const;

    Shape m_shape;
    std::uint64_t m_id;
    /// Kept by the younger of each pair, so that a projectile takes its entries with it.
    std::vector<std::uint64_t> m_ignoredIds;

    Ref<Body> m_body;
    std::vector<b2Fixture*> m_fixtures;
    Affine m_placement;  ///< In the body's frame.
    ColliderSettings m_applied;
    Layer m_layer = Layer::Default;
};

}  // namespace engine
