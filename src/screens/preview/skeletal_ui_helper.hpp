#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace game {

/// Changes the skin and the animations of the skeleton on its object, starting from the setup pose, and tells of it.
class SkeletalUIHelper final : public Component {
public:
    Event<std::string> onSetSkinClean;
    Event<int, std::string, bool> onSetAnimationClean;    ///< Track, name, loop.
    Event<int, std::string, bool, float> onAddAnimation;  ///< Track, name, loop, delay.

    engine::Skeleton& skeletalUI();
    Color& color() { return skeletalUI().color; }

    void SetSkinClean(const std::string& skinName);
    void SetAnimationClean(int trackIndex, const std::string& animationName, bool loop);
    /// Always queues on track 0: only the listeners see `trackIndex`.
    void AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    /// Seconds. Throws for a name that the skeleton lacks.
    float FindAnimationDuration(const std::string& animationName);

private:
    Ref<engine::Skeleton> m_skeletalUI;
};

/// Repeats on a second skeleton whatever a helper does to its own.
class SkeletalUIMirror final : public Component {
public:
    Ref<SkeletalUIHelper> skeletalUIHelper;
    Ref<engine::Skeleton> skeletalUIDest;

private:
    void OnCreate() override;
};

/// Plays animations by name, for buttons and other events to call.
class SkeletalUIAnimationSetter final : public Component {
public:
    Ref<engine::Skeleton> skeletalUI;

    void SetAnimation(const std::string& animationName) const { skeletalUI->SetAnimation(0, animationName, false); }
    void SetAnimationLoop(const std::string& animationName) const { skeletalUI->SetAnimation(0, animationName, true); }
};

}  // namespace game
