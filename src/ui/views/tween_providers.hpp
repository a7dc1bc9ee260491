#pragma once

#include "engine/ui/canvas.hpp"
#include "ui/views/view_anim_tweener.hpp"

namespace game {

/// Fades a view in and out.
class FadeProvider : public TweenAnimationProvider {
public:
    Ref<engine::AlphaGroup> alphaGroup;

    /// Fills the references from its own object.
    virtual void Reset();

    engine::Tween ExecuteOpen(float duration) override { return FadeTo(1, duration); }
    void ExecuteOpenInstant() override { alphaGroup->alpha = 1; }
    engine::Tween ExecuteClose(float duration) override { return FadeTo(0, duration); }
    void ExecuteCloseInstant() override { alphaGroup->alpha = 0; }
    void ResetForStartOpen() override { alphaGroup->alpha = 0; }

protected:
    engine::Tween FadeTo(float alpha, float duration);
};

/// Fades a view while its content grows, on the way in and on the way out.
class FadeAndScaleProvider final : public FadeProvider {
public:
    Ref<engine::RectTransform> content;
    float minScale = 0.9f;  ///< Where an open starts.
    float normalScale = 1;
    float maxScale = 1.1f;  ///< Where a close ends.

    /// The content is the child named "Content", or else "content".
    void Reset() override;

    engine::Tween ExecuteOpen(float duration) override { return TweenTo(1, normalScale, duration); }
    void ExecuteOpenInstant() override { Pose(1, normalScale); }
    engine::Tween ExecuteClose(float duration) override { return TweenTo(0, maxScale, duration); }
    void ExecuteCloseInstant() override { Pose(0, 0); }
    void ResetForStartOpen() override { Pose(0, minScale); }

private:
    engine::Tween TweenTo(float alpha, float scale, float duration);
    void Pose(float alpha, float scale);
};

}  // namespace game
