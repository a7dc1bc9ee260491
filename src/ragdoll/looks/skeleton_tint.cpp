/*
 * Works after the frame's updates, so that it sees the tint they set. A part whose sprite has its
 * origin colour passes no colour to its bone.
 */
#include "ragdoll/looks/skeleton_tint.hpp"

namespace game {

void SkeletonTint::OnAfterFrame() {
    engine::Skeleton& skeleton = *graphicManager->skeletalSkin;
    for (const auto& graphic : graphicManager->listPartGraphic) {
        const Color shown = graphic->spriteRenderer->color;
        const bool flashing = shown != graphic->originColor;
        skeleton.SetBoneColor(graphic->GetObject().name, flashing ? std::optional(shown) : std::nullopt);
    }
}

}  // namespace game
