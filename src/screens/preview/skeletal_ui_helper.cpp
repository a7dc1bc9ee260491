/*
 * Changes a skeleton's skin and animations and announces each change, so that a mirror can repeat
 * it on a second skeleton. Both sides use the same helper functions, which keeps the two looking
 * alike. The mirror copies calls, not state: whatever was set before it subscribed does not reach
 * it.
 */
#include "screens/preview/skeletal_ui_helper.hpp"

#include "screens/preview/skeletal_extensions.hpp"

namespace game {
namespace {

void PoseAfresh(engine::Skeleton& skeleton) {
    // Bones and slots both go back to the setup pose before the animation is applied. Otherwise,
    // parts that the new animation doesn't move would keep the old one's pose.
    skeleton.SetBonesToSetupPose();
    SkeletalUIExtension::CleanSkeleton(skeleton);
}

void WearAfresh(engine::Skeleton& skeleton, const std::string& skinName) {
    skeleton.SetSkin(skinName);
    PoseAfresh(skeleton);
}

void PlayAfresh(engine::Skeleton& skeleton, int trackIndex, const std::string& animationName, bool loop) {
    skeleton.SetAnimation(trackIndex, animationName, loop);
    PoseAfresh(skeleton);
}

}  // namespace

engine::Skeleton& SkeletalUIHelper::skeletalUI() {
    // Looked up on first use, so other components can call in before this one has started.
    if (!m_skeletalUI) m_skeletalUI = GetObject().Get<engine::Skeleton>();
    return *m_skeletalUI;
}

void SkeletalUIHelper::SetSkinClean(const std::string& skinName) {
    WearAfresh(skeletalUI(), skinName);
    // Raised after the own skeleton has changed, so a listener that looks at it finds the new
    // skin.
    onSetSkinClean.Invoke(skinName);
}

void SkeletalUIHelper::SetAnimationClean(int trackIndex, const std::string& animationName, bool loop) {
    PlayAfresh(skeletalUI(), trackIndex, animationName, loop);
    onSetAnimationClean.Invoke(trackIndex, animationName, loop);
}

void SkeletalUIHelper::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    skeletalUI().AddAnimation(0, animationName, loop, delay);
    onAddAnimation.Invoke(trackIndex, animationName, loop, delay);
}

float SkeletalUIHelper::FindAnimationDuration(const std::string& animationName) {
    // The length in the skeleton's data, whether or not the animation is playing.
    return skeletalUI().Data().FindAnimation(animationName).duration;
}

void SkeletalUIMirror::OnCreate() {
    // Goes straight to the destination skeleton, not through another SkeletalUIHelper, so the copy
    // raises no events of its own.
    skeletalUIHelper->onSetSkinClean.Add(this, [this](const std::string& name) { WearAfresh(*skeletalUIDest, name); });
    skeletalUIHelper->onSetAnimationClean.Add(this, [this](int trackIndex, const std::string& name, bool loop) {
        PlayAfresh(*skeletalUIDest, trackIndex, name, loop);
    });
    skeletalUIHelper->onAddAnimation.Add(this, [this](int, const std::string& name, bool loop, float delay) {
        skeletalUIDest->AddAnimation(0, name, loop, delay);
    });
}

}  // namespace game
