#pragma once

#include "core/physics/event_catchers.hpp"

namespace game {

/// A trigger on a fighter that takes the coins and keys it touches, credits them and announces them.
class ItemCollector2D final : public Component {
public:
    Ref<SceneObject> collector;
    Event<int> onCollectCoin;

    void Collect(SceneObject& item);

private:
    void OnTriggerBegin(engine::Collider& other) override { Collect(other.GetObject()); }
};

/// What the collectors that are driven by 3D triggers share.
class Collector3D : public Component {
public:
    Ref<SceneObject> collector;
    Ref<PhysicEventCatcher> physicEventCatcher;

private:
    void OnCreate() override;

    virtual void OnPickupContact(engine::Collider3D& other) = 0;
};

/// Takes coins and keys and announces them in the scene. Only keys are credited.
class ItemCollector final : public Collector3D {
public:
    Event<int> onCollectCoin;

private:
    void OnPickupContact(engine::Collider3D& other) override;
};

/// Despite its name it takes only coins, which it announces in the scene and does not credit.
class KeyCollector final : public Collector3D {
public:
    Event<int> onCollectKey;

private:
    void OnPickupContact(engine::Collider3D& other) override;
};

}  // namespace game
