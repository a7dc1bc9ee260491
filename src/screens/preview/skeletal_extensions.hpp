#pragma once

#include <string_view>

#include "engine/skeleton/skeleton.hpp"

namespace game {

/// For a skeleton on a canvas.
namespace SkeletalUIExtension {

inline void CleanSkeleton(engine::Skeleton& skeleton) {
    skeleton.SetSlotsToSetupPose();
    skeleton.Apply();
}

inline void SetSkinClean(engine::Skeleton& skeleton, std::string_view skinName) {
    skeleton.SetSkin(skinName);
    CleanSkeleton(skeleton);
}

/// Cuts to the animation, with no blending.
inline void SetAnimationClean(engine::Skeleton& skeleton, std::string_view animationName, bool loop) {
    skeleton.ClearTrack(0);
    skeleton.SetAnimation(0, animationName, loop);
}

}  // namespace SkeletalUIExtension

/// For a skeleton in the world.
namespace SkeletalAnimationExtension {

inline void SetSkin(engine::Skeleton& skeleton, std::string_view skinName) {
    SkeletalUIExtension::SetSkinClean(skeleton, skinName);
}

}  // namespace SkeletalAnimationExtension

/// For a skeleton whose bones an animator moves.
namespace SkeletalAnimatorExtension {

inline void SetSkin(engine::Skeleton& skeleton, std::string_view skinName) {
    skeleton.SetSkin(skinName);
    skeleton.SetSlotsToSetupPose();
}

}  // namespace SkeletalAnimatorExtension

}  // namespace game
