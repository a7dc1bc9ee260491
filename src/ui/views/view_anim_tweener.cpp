/*
 * Plays the provider's tweens one at a time: an animation or a jump first kills the running tween,
 * whose callback would otherwise report a transition that has been overtaken.
 */
#include "ui/views/view_anim_tweener.hpp"

namespace game {

void ViewAnimTweener::OpenInternal(float duration, float delay, bool fireEvent) {
    // Marking the view closed keeps the base from calling `ExecuteCloseInstant` over the start
    // pose, which for `FadeAndScaleProvider` would mean scale 0 instead of 0.9. A view that is
    // still closing is not reset and opens from where it is.
    if (IsClosed() || GetViewStatus() == ViewStatus::Null) {
        tweenAnimationProvider->ResetForStartOpen();
        SetViewStatus(ViewStatus::Closed);
    }
    ViewAnim::OpenInternal(duration, delay, fireEvent);
}

void ViewAnimTweener::ExecuteOpen(float duration, Callback<> onFinished) {
    m_currentTween.Kill();
    m_currentTween = tweenAnimationProvider->ExecuteOpen(duration).SetRealTime().OnComplete(std::move(onFinished));
}

void ViewAnimTweener::ExecuteOpenInstant() {
    m_currentTween.Kill();
    tweenAnimationProvider->ExecuteOpenInstant();
}

void ViewAnimTweener::ExecuteClose(float duration, Callback<> onFinished) {
    m_currentTween.Kill();
    m_currentTween = tweenAnimationProvider->ExecuteClose(duration).SetRealTime().OnComplete(std::move(onFinished));
}

void ViewAnimTweener::ExecuteCloseInstant() {
    m_currentTween.Kill();
    tweenAnimationProvider->ExecuteCloseInstant();
}

}  // namespace game
