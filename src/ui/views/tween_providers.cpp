/*
 * Finds the parts of a view that fade and scale, and either builds tweens for them or sets them at
 * once. The alpha group and the content must be set, as Reset does, before a tween or pose is
 * asked for.
 */
#include "ui/views/tween_providers.hpp"

namespace game {

void FadeProvider::Reset() {
    alphaGroup = GetObject().Get<engine::AlphaGroup>();
}

engine::Tween FadeProvider::FadeTo(float alpha, float duration) {
    // Starts from the present alpha, so a fade that replaces a half-finished one does not jump.
    return engine::Tween::Between(this, alphaGroup->alpha, alpha, duration,
                                  [this](float now) { alphaGroup->alpha = now; });
}

void FadeAndScaleProvider::Reset() {
    FadeProvider::Reset();
    content = nullptr;
    // All children are tried for the capitalised name before the lower-case one. The first match
    // is kept, and without one the content stays null.
    for (const char* name : {"Content", "content"}) {
        for (const Ref<SceneObject>& child : GetObject().Children()) {
            if (!content && child->name == name) content = child->Get<engine::RectTransform>();
        }
    }
}

engine::Tween FadeAndScaleProvider::TweenTo(float alpha, float scale, float duration) {
    engine::Sequence sequence(this);
    // Join runs the scaling alongside the fade, so the whole takes one duration and not two.
    return sequence.Append(FadeTo(alpha, duration)).Join(engine::Tween::Scale(content->GetObject(), scale, duration));
}

void FadeAndScaleProvider::Pose(float alpha, float scale) {
    alphaGroup->alpha = alpha;
    content->GetTransform().SetLocalScale(scale);
}

}  // namespace game
