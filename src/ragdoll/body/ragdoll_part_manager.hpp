#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ragdoll/body/ragdoll_part.hpp"

namespace game {

/// A fighter's parts as a whole, and its identity for the rest of the game.
class RagdollPartManager final : public Component {
public:
    using PartsById = std::map<std::string, Ref<RagdollPart>, std::less<>>;

    std::vector<Ref<RagdollPart>> listPart;
    Ref<RagdollPart> bodyPoint;                   ///< The torso.
    float timeToKeepTouchingEnvironment = 0.75f;  ///< Seconds.

    const std::vector<Ref<RagdollPart>>& ListPart() const { return listPart; }
    /// Built once, at the first use. Throws if two parts share an id.
    const PartsById& DictPart();
    /// Empty if there is none.
    Ref<RagdollPart> GetPartById(std::string_view id);
    RagdollPart& BodyPart() const { return *bodyPoint; }

    /// Stays true for timeToKeepTouchingEnvironment after the last call that saw a part touching.
    bool IsTouchingEnvironment();

    Vec2 CenterPoint() const;
    Vec2 BodyPoint() const { return bodyPoint->GetTransform().Position2D(); }
    /// The sum over the parts, not their mean.
    Vec2 OverAllVelocity() const;
    Vec2 BodyVelocity() const { return bodyPoint->rigidbody2D().Velocity(); }

    void AddForceToAllPart(Vec2 force, engine::ForceMode mode = engine::ForceMode::Force) const;
    void SetVelocityAllPart(Vec2 velocity) const;
    void DoVelocity(Vec2 velocity, float duration) const;
    /// Gravity and hits go on acting on y.
    void DoVelocityX(float velocityX, float duration) const;

    /// These bring the torso there and keep the pose. A weapon that is jointed on goes along, or it would pull the
    /// fighter back. MovePosition acts in the next physics step; SetPosition teleports.
    void MovePosition(Vec2 position) const;
    void SetPosition(Vec2 position) const;
    /// The parts, and what is jointed on.
    std::vector<Ref<engine::Body>> JointedBodies() const;

    void IgnoreCollision(std::span<const Ref<engine::Collider>> colliders) const;
    void IgnoreCollision(engine::Collider& collider) const;
    void SetActiveMuscle(bool value) const;

private:
    PartsById m_dictPart;
    double m_lastTimeTouchingEnvironment = 0;
};

}  // namespace game
