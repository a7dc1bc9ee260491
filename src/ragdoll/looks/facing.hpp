#pragma once

#include "ragdoll/control/hand_controller.hpp"

namespace game {

/// The side that a fighter looks to: that of its aim, and at first the middle of the map. Its body has no front.
class RagdollFacing final : public Component {
public:
    Ref<HandController> handController;

    /// 1 for right, -1 for left.
    float Side() const { return m_side; }

private:
    void OnStart() override;
    void OnFrame() override;

    float m_side = 1;
};

/// Turns art that is drawn facing right to the side that the fighter above it looks to.
class FacingMirror final : public Component {
    void OnStart() override { m_facing = GetObject().GetInParent<RagdollFacing>(); }
    void OnAfterFrame() override;

    Ref<RagdollFacing> m_facing;
};

/// Keeps art that has a top from hanging upside down while its parent points left.
class UprightMirror final : public Component {
    void OnAfterFrame() override;
};

}  // namespace game
