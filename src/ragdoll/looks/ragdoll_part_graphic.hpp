#pragma once

#include <optional>

#include "core/prelude.hpp"
#include "engine/draw/sprite_renderer.hpp"

namespace game {

/// A body part's sprite and its colour.
class RagdollPartGraphic final : public Component {
public:
    Ref<engine::SpriteRenderer> spriteRenderer;
    Ref<engine::SpriteRenderer> spriteRendererOutline;  ///< Optional, and never tinted.
    Color originColor;

    void SetOriginColor(Color color) { spriteRenderer->color = originColor = color; }
    /// Without a colour, goes back to its own.
    void SetOverrideColor(std::optional<Color> color = {}) const {
        spriteRenderer->color = color.value_or(originColor);
    }
    void SetVisibleSpriteRenderer(bool visible) const {
        spriteRenderer->SetEnabled(visible);
        if (spriteRendererOutline) spriteRendererOutline->SetEnabled(visible);
    }

private:
    void OnStart() override { originColor = spriteRenderer->color; }
};

}  // namespace game
