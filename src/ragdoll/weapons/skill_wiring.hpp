#pragma once

#include <vector>

#include "ragdoll/weapons/effect_progressor.hpp"
#include "ragdoll/weapons/execute_and_cooldown_simulation.hpp"

namespace game {

/// How a weapon uses its skill timer. Whatever is left out is not wired.
struct SkillWiring {
    float coolDown = 0;
    float duration = 0;
    Callback<> onStart;
    Callback<> onEnd;    ///< Of the execution.
    Callback<> onReady;  ///< At the end of the cooldown.
    /// They fill during the cooldown.
    std::vector<Ref<EffectProgressor>> displays;
    /// Whether they also drain during the execution.
    bool drains = true;
};

/// For a weapon's creation hook. The weapon still advances the timer, on the clock of its choice.
ExecuteAndCooldownSimulation MakeSkillTimer(const SkillWiring& wiring);

}  // namespace game
