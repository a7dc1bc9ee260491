#pragma once

#include "ragdoll/damage/explosion_range.hpp"
#include "ragdoll/weapons/way_home.hpp"

namespace game {

class Flail;

/// A free body that steers itself to a point out along the aim. No joint ties it to the handle; once it is let through
/// scenery that held it from there, it makes for the handle itself.
class FlailBall final : public Component {
public:
    Ref<engine::Body> rigidbody2D;
    Ref<Flail> flail;
    float maxDistance = 9;
    float moveBallForce = 100;  ///< For each unit of mass, as is the next.
    float maxSteerForce = 100;
    Ref<ExplosionRange> explosionRange;

    void Move(Vec2 direction) { m_moveDirection = direction; }
    void StartKeepPosition() { m_keepAtPos = rigidbody2D->Position(); }
    void EndKeepPosition() { m_keepAtPos.reset(); }
    void Explosion() const { explosionRange->Explosion(); }
    /// A ball that is being held in place is held at the new one.
    void JumpTo(Vec2 point);
    /// One physics step's steering.
    void FlyToPos(Vec2 desPos) const;

private:
    void OnPhysicsStep() override;

    Vec2 m_moveDirection{0};
    std::optional<Vec2> m_keepAtPos;
    WayHome m_wayHome;
};

}  // namespace game
