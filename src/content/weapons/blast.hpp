#pragma once

#include <string>

#include "ragdoll/damage/explosion_range.hpp"

namespace game::weapon_kit {

struct Blast {
    float radius;
    float push;  ///< The impulse on each of a fighter's twelve parts, at the centre.
    FloatRange damage;
    Color color;
    std::string sound;
};

/// A fireball, smoke, and a ring that shows how far it reaches.
ExplosionRange& AddBlast(SceneObject& object, const Blast& blast);

}  // namespace game::weapon_kit
