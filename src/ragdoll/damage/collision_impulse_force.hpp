#pragma once

#include <unordered_set>

#include "core/prelude.hpp"
#include "engine/physics/contact.hpp"

namespace game {

class RagdollPartManager;

/// Turns a contact's normal impulse into the size of a push.
struct ImpulseForceDataSO {
    float min = 50;
    float max = 200;
    float multi = 10;

    float CalculateImpulse(float normalImpulse) const { return std::clamp(multi * normalImpulse, min, max); }
    Vec2 CalculateImpulseForce(float normalImpulse, Vec2 directionNormalized) const {
        return directionNormalized * CalculateImpulse(normalImpulse);
    }
};

/// Makes its object hit: a contact pushes both sides apart, and is announced for damage, sound and effects.
class CollisionImpulseForce final : public Component {
public:
    ImpulseForceDataSO impulseForceTarget;         ///< On the struck body. The event reports this one.
    ImpulseForceDataSO impulseForceTargetAllPart;  ///< On each part of a struck fighter.
    ImpulseForceDataSO impulseForceSelf;           ///< The recoil.
    bool overrideRestTime = false;
    float restTime = 0.5f;
    bool ignoreImpulseForceToSelf = false;
    bool ignoreEnvironment = false;
    float restTimeDefault = 0.5f;
    Event<const engine::Contact&, float> onImpulseForce;

    /// Seconds after a hit in which no other contact counts.
    float RestTime() const { return overrideRestTime ? restTime : restTimeDefault; }
    /// Where a reported impulse lies between the weakest and the hardest hit, in 0..1.
    float Strength(float impulse) const {
        return engine::InverseLerp(impulseForceTarget.min, impulseForceTarget.max, impulse);
    }

    void AddIgnore(SceneObject& object) { m_listIgnore.insert(object); }
    void IgnoreRagdollPartManager(const RagdollPartManager& ragdollPartManager);

private:
    void OnContactBegin(const engine::Contact& contact) override;

    bool Counts(const engine::Contact& contact) const;
    /// False if there was nothing to push.
    bool Push(const engine::Contact& contact, const engine::ContactPoint& point) const;

    double m_lastTimeCollisionImpulse = -999;
    std::unordered_set<Ref<SceneObject>> m_listIgnore;
};

/// Reacts to the hits of the CollisionImpulseForce on its object, from its first run on.
class ImpulseConsumer : public Component {
public:
    Ref<CollisionImpulseForce> collisionImpulseForce;  ///< Only to be set for one on another object.

protected:
    void OnStart() override;

private:
    virtual void OnImpulseForce(const engine::Contact& contact, float impulse) = 0;
};

/// Destroys its object at the first hit. Add it after the other consumers, which a doomed object no longer hears.
class CollisionDestroy final : public ImpulseConsumer {
    void OnImpulseForce(const engine::Contact&, float) override { GetObject().Destroy(); }
};

}  // namespace game
