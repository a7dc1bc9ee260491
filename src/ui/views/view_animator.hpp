#pragma once

#include <string>

#include "engine/animation/animator.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// A view that steps an animator by hand, so that a transition which takes over goes on from where the last one
/// stopped.
class ViewAnimator final : public ViewAnim {
public:
    struct Config {
        Ref<engine::Animator> m_animator;
        std::string m_stateNameOpen = "Open";
        bool m_mirrorOpenToClose = true;  ///< Closing plays the open state backwards.
        std::string m_stateNameClose;
    };

    Config m_config;

private:
    /// A state, and the normalised time at which a transition leaves it.
    struct Goal {
        std::string state;
        float end;
    };

    void OnCreate() override;
    void ExecuteOpen(float duration, Callback<> onFinished) override;
    void ExecuteOpenInstant() override;
    void ExecuteClose(float duration, Callback<> onFinished) override;
    void ExecuteCloseInstant() override;

    Goal OpenGoal() const;
    Goal CloseGoal() const;
    void Start(Goal goal, float duration, Callback<> onFinished);
    void JumpTo(const Goal& goal);
    Routine Play(Goal goal, float duration, Callback<> onFinished);
    void Pose(const std::string& state, float normalizedTime);

    RoutineHandle m_runner;
    float m_lastNormalized = 0;
};

}  // namespace game
