#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/draw/line_renderer.hpp"
#include "engine/effects/clipped_sprite.hpp"

namespace game {

/// Shows how far a skill is charged.
class EffectProgressor : public Component {
public:
    /// Clamped to 0..1.
    virtual void SetProgress(float progress) = 0;
};

/// Uncovers a sprite.
class AllInOneShaderProgress final : public EffectProgressor {
public:
    std::string fieldToSetFloat = "_ClipUvRight";
    bool reverse = true;
    Ref<engine::ClippedSprite> renderer;

    void SetProgress(float progress) override;
};

/// Stretches a line along x, and changes its colours when it is full.
class LineRendererProgress final : public EffectProgressor {
public:
    struct Gradient {
        Color start;
        Color end = start;
    };

    Ref<engine::LineRenderer> lineRenderer;
    Gradient colorNotFull;
    Gradient colorFull;
    Vec3 scale{1};

    void SetProgress(float progress) override;
};

}  // namespace game
