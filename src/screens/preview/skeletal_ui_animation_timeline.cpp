/*
 * Steps through a list of animations in one routine, hiding the target by scaling it to zero and
 * tweening it back. Hide and Show share m_hiding and m_oldScale, so they can be called repeatedly
 * and in the middle of a tween.
 */
#include "screens/preview/skeletal_ui_animation_timeline.hpp"

namespace game {

void SkeletalUIAnimationTimeline::RunTimeline() {
    m_crTimeline.Stop();
    // A run that was stopped during its first delay has left the target hidden, so it is brought
    // back here.
    Show();
    m_crTimeline = StartRoutine(Timeline());
}

void SkeletalUIAnimationTimeline::Hide() {
    // A second call would remember the zero scale as the target's own.
    if (m_hiding) return;
    m_hiding = true;
    // Half way back the target is not at its own scale, and remembering that one would shrink it for good.
    if (!m_tweenShow.IsActive()) m_oldScale = targetToScaleToZero->transform.LocalScale();
    m_tweenShow.Kill();
    targetToScaleToZero->transform.SetLocalScale(0);
}

void SkeletalUIAnimationTimeline::Show() {
    if (!m_hiding) return;
    m_hiding = false;
    m_tweenShow = engine::Tween::Scale(*targetToScaleToZero, m_oldScale, showDuration).SetRealTime(ignoreTimeScale);
}

void SkeletalUIAnimationTimeline::OnStart() {
    if (runTimelineOnStart) RunTimeline();
}

Routine SkeletalUIAnimationTimeline::Timeline() {
    if (ignoreTimeScale) skeletalUI->realTime = true;
    for (std::size_t index = 0; index < listData.size(); ++index) {
        // A copy, so the entry survives a change to the list during the wait.
        const Data entry = listData[index];
        const bool first = index == 0;
        // Delays add up: 0.5 and then 1.2 start the animations at 0.5 and 1.7 seconds.
        if (entry.delay > 0) {
            if (first) Hide();
            if (ignoreTimeScale) {
                co_await engine::RealSeconds(entry.delay);
            } else {
                co_await engine::Seconds(entry.delay);
            }
            if (first) Show();
        }
        skeletalUI->SetAnimation(0, entry.animationName, entry.loop);
        // Advances by no time, so the first pose is applied now and not at the next update.
        if (first) skeletalUI->Update(0);
    }
}

}  // namespace game
