/*
 * Passes colour and visibility on to the listed parts, and switches looks by hiding one and
 * showing the other.
 */
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"

namespace game {

void RagdollPartGraphicManager::SetMainColor(Color color) {
    mainColor = color;
    // Replaces the colour that a part returns to, and overwrites a tint that is showing.
    for (const auto& graphic : listPartGraphic) graphic->SetOriginColor(color);
}

void RagdollPartGraphicManager::SetVisibleSpriteRenderer(bool visible) const {
    for (const auto& graphic : listPartGraphic) graphic->SetVisibleSpriteRenderer(visible);
}

void RagdollPartGraphicManager::SwitchToDefaultSkin() const {
    SetVisibleSpriteRenderer(true);
    SetActiveSkeletalSkin(false);
}

void RagdollPartGraphicManager::SwitchToSkeletalSkin() const {
    SetVisibleSpriteRenderer(false);
    SetActiveSkeletalSkin(true);
}

}  // namespace game
