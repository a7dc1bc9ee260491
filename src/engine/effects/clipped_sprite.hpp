#pragma once

#include <array>
#include <string_view>

#include "engine/draw/renderer.hpp"

namespace engine {

/// A sprite with a share cut off any of its sides, for things that fill up.
class ClippedSprite final : public Renderer {
public:
    explicit ClippedSprite(Sprite initial = {}, int order = 0);

    Sprite sprite;
    Color color;

    /// The parameters are "_ClipUvLeft", "_ClipUvRight", "_ClipUvDown" and "_ClipUvUp": the share, in 0..1, that is
    /// hidden from that side. Any other name throws.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

private:
    void Draw(Painter& painter) override;

    std::array<float, 4> m_hidden{};
};

}  // namespace engine
