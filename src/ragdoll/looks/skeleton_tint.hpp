#pragma once

#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {

/// Gives a fighter's skeleton the colours of its hidden sprites, hit flash included. Bones are named after the parts.
class SkeletonTint final : public Component {
public:
    Ref<RagdollPartGraphicManager> graphicManager;

private:
    void OnAfterFrame() override;
};

}  // namespace game
