#pragma once

#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {

/// Shows the hit flash of a fighter's hidden sprites on its skeleton. Bones are named after the parts.
class SkeletonTint final : public Component {
public:
    Ref<RagdollPartGraphicManager> graphicManager;

private:
    void OnAfterFrame() override;
};

}  // namespace game
