#pragma once

#include "core/prelude.hpp"
#include "engine/animation/animator.hpp"

namespace game {

/// Tells the animated rig which way the fighter is walking.
class RagdollAnimationController final : public Component {
public:
    static constexpr std::string_view kMoveParameter = "Move";

    Ref<engine::Animator> animator;
    Vec2 direction{0};

    void UpdateMoveAnimation(Vec2 moveDirection) { direction = moveDirection; }

private:
    void OnFrame() override { animator->SetFloat(kMoveParameter, direction.x); }
};

}  // namespace game
