#pragma once

#include "core/prelude.hpp"

namespace game {

/// A hazard: the fighter that touches it dies and slides to a stop.
class CollisionKillCharacter final : public Component {
public:
    /// Kills the fighter that the object belongs to, if there is one.
    static void Kill(const SceneObject& object);

private:
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace game
