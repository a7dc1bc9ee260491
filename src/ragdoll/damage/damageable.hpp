#pragma once

#include "core/prelude.hpp"

namespace game {

/// Whatever can be hurt.
class Damageable {
public:
    virtual void TakeDamage(float damage) = 0;
    virtual SceneObject& GetSceneObject() const = 0;

protected:
    ~Damageable() = default;
};

}  // namespace game
