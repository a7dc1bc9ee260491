#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Plays a list of animations, each after its delay. The character is hidden during the first delay.
class SkeletalUIAnimationTimeline final : public Component {
public:
    struct Data {
        std::string animationName;
        float delay = 0;  ///< Seconds after the start of the one before it.
        bool loop = false;
    };

    Ref<engine::Skeleton> skeletalUI;
    bool runTimelineOnStart = true;
    bool ignoreTimeScale = true;
    Ref<SceneObject> targetToScaleToZero;
    float showDuration = 0.35f;  ///< Seconds.
    std::vector<Data> listData;

    void RunTimeline();
    void Hide();
    void Show();

private:
    void OnStart() override;

    Routine Timeline();

    RoutineHandle m_crTimeline;
    Vec3 m_oldScale{1};
    bool m_hiding = false;
    engine::Tween m_tweenShow;
};

}  // namespace game
