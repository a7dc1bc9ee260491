#pragma once

#include "engine/tween/tween.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Supplies the poses of a ViewAnimTweener, and the tweens that lead to them.
class TweenAnimationProvider : public Component {
public:
    virtual engine::Tween ExecuteOpen(float duration) = 0;
    virtual void ExecuteOpenInstant() = 0;
    virtual engine::Tween ExecuteClose(float duration) = 0;
    virtual void ExecuteCloseInstant() = 0;
    /// The pose from which an open starts.
    virtual void ResetForStartOpen() = 0;
};

/// A view animated by its provider's tweens. They count real time, so that a popup opens while the game is paused.
class ViewAnimTweener final : public ViewAnim {
public:
    Ref<TweenAnimationProvider> tweenAnimationProvider;

private:
    void OpenInternal(float duration, float delay, bool fireEvent) override;
    void ExecuteOpen(float duration, Callback<> onFinished) override;
    void ExecuteOpenInstant() override;
    void ExecuteClose(float duration, Callback<> onFinished) override;
    void ExecuteCloseInstant() override;

    engine::Tween m_currentTween;
};

}  // namespace game
