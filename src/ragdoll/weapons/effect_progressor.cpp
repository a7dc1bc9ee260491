/*
 * Turns a skill's progress into something visible, either a shader value or a line's length and
 * colours.
 */
#include "ragdoll/weapons/effect_progressor.hpp"

namespace game {

void AllInOneShaderProgress::SetProgress(float progress) {
    progress = engine::Clamp01(progress);
    // Reversed, a progress of 0.25 sets 0.75.
    renderer->SetFloat(fieldToSetFloat, reverse ? 1 - progress : progress);
}

void LineRendererProgress::SetProgress(float progress) {
    scale.x = engine::Clamp01(progress);
    GetTransform().SetLocalScale(scale);
    // The exact comparison works because clamping turns anything from 1 upwards into exactly 1.
    const Gradient& colors = scale.x == 1 ? colorFull : colorNotFull;
    lineRenderer->startColor = colors.start;
    lineRenderer->endColor = colors.end;
}

}  // namespace game
