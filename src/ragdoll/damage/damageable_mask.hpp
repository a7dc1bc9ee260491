#pragma once

#include "core/util/scene_object_event.hpp"
#include "ragdoll/damage/damageable.hpp"

namespace game {

/// Passes the hits on a body part to the damageable on its direct parent.
class DamageableMask final : public Component, public Damageable {
public:
    SceneObjectEvent onTakeDamage;

    void TakeDamage(float damage) override;
    SceneObject& GetSceneObject() const override { return GetObject(); }
    Ref<Damageable> GetDamageParent() const { return m_damageableParent; }

private:
    void OnStart() override;

    Ref<Damageable> m_damageableParent;
};

}  // namespace game
