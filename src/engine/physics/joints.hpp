#pragma once

#include <optional>

#include "engine/physics/body.hpp"

class b2Joint;
struct b2JointDef;

namespace engine {

/// Ties the body on its object to another. It takes hold at the first physics step after it is enabled or given another
/// body, and what is left open below is then taken from where the two bodies are.
class Joint : public Component {
public:
    Ref<Body> connectedBody;              ///< If never set, the fixed world. If destroyed, the joint lets go.
    Vec2 anchor;                          ///< In its own object's space.
    std::optional<Vec2> connectedAnchor;  ///< In the connected object's space.
    bool collideConnected = false;

    /// How far apart the two anchors are; 0 while it has no hold.
    float Gap() const;

protected:
    /// The anchors are in the frames of the two bodies.
    struct Link {
        b2Body& connected;
        b2Body& own;
        Vec2 connectedAnchor;
        Vec2 ownAnchor;
    };

    /// Finishes the definition and creates the joint.
    b2Joint* Create(b2JointDef& definition, const Link& link);

private:
    friend class World;

    void OnEnable() final;
    void OnDisable() final;

    virtual b2Joint* TakeHold(const Link& link) = 0;
    /// Before each step.
    virtual void ApplyTunables(b2Joint&) {}

    void Sync();
    void LetGo();

    b2Joint* m_native = nullptr;
    Ref<Body> m_heldBody;
};

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    /// Degrees that its own body may turn, counter-clockwise, from the reference angle.
    float lowerAngle = 0;
    float upperAngle = 0;
    /// Its own body's rotation less the connected body's.
    std::optional<float> referenceAngle;

private:
    b2Joint* TakeHold(const Link& link) override;
    void ApplyTunables(b2Joint& joint) override;
};

class FixedJoint final : public Joint {
public:
    /// Its own body's rotation less the connected body's.
    std::optional<float> referenceAngle;

private:
    b2Joint* TakeHold(const Link& link) override;
};

/// A rod, or with maxDistanceOnly a rope. Its connected anchor is the other object's origin unless given.
class DistanceJoint final : public Joint {
public:
    DistanceJoint() { connectedAnchor = Vec2(0); }

    std::optional<float> distance;
    bool maxDistanceOnly = false;

private:
    b2Joint* TakeHold(const Link& link) override;
};

}  // namespace engine
