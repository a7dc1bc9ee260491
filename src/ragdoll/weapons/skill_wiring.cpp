/*
 * Builds a timer from one SkillWiring: the times are copied, the callbacks given are attached, and
 * each display is hooked to the progress events.
 */
#include "ragdoll/weapons/skill_wiring.hpp"

namespace game {

ExecuteAndCooldownSimulation MakeSkillTimer(const SkillWiring& wiring) {
    ExecuteAndCooldownSimulation timer;
    timer.coolDown = wiring.coolDown;
    timer.executeDuration = wiring.duration;
    if (wiring.onStart) timer.onStartExecute.Add(wiring.onStart);
    if (wiring.onEnd) timer.onEndExecute.Add(wiring.onEnd);
    if (wiring.onReady) timer.onEndCoolDown.Add(wiring.onReady);
    for (const Ref<EffectProgressor>& display : wiring.displays) {
        timer.onCoolDownProgressChanged.Add(display, [display](float progress) { display->SetProgress(progress); });
        if (!wiring.drains) continue;
        // An execution progress of 0.25 shows as 0.75, so the display empties while the skill
        // runs.
        timer.onExecuteProgressChanged.Add(display, [display](float progress) { display->SetProgress(1 - progress); });
    }
    return timer;
}

}  // namespace game
