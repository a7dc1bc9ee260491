/*
 * Holds the parts and the skeleton between which a fighter's look is switched, and gives the parts
 * one main colour at the start.
 */
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.hpp"
#include "ragdoll/looks/ragdoll_part_graphic.hpp"

namespace game {

/// Colours a fighter, and chooses whether its parts' sprites or its skeleton are drawn.
class RagdollPartGraphicManager final : public Component {
public:
    // Writing this directly recolours nothing until SetMainColor runs.
    Color mainColor;
    std::vector<Ref<RagdollPartGraphic>> listPartGraphic;
    Ref<engine::Skeleton> skeletalSkin;

    Color MainColor() const { return mainColor; }
    const std::vector<Ref<RagdollPartGraphic>>& ListPartGraphic() const { return listPartGraphic; }

    void SetMainColor(Color color);
    void SetVisibleSpriteRenderer(bool visible) const;
    void SetActiveSkeletalSkin(bool active) const { skeletalSkin->GetObject().SetActive(active); }
    void SwitchToDefaultSkin() const;
    void SwitchToSkeletalSkin() const;

private:
    // The order against the parts' own OnStart does not matter: they read back the sprite colour
    // that this sets, or are overwritten by it.
    void OnStart() override { SetMainColor(mainColor); }
};

}  // namespace game
