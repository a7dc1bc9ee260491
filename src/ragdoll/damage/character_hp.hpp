#pragma once

#include "core/util/scene_object_event.hpp"
#include "ragdoll/damage/damageable.hpp"

namespace game {

/// The maximum, then the current hit points.
using CurrentHpChangedEvent = Event<float, float>;

/// A fighter's hit points. It dies once, and is never revived.
class CharacterHp final : public Component, public Damageable {
public:
    float maxHp = 100;
    float currentHp = 0;  ///< Filled at the first run.
    CurrentHpChangedEvent onCurrentHpChanged;
    SceneObjectEvent onDead;

    void TakeDamage(float damage) override;
    void Dead() { TakeDamage(currentHp); }
    SceneObject& GetSceneObject() const override { return GetObject(); }

private:
    void OnStart() override { currentHp = maxHp; }
};

}  // namespace game
