/*
 * Cuts a sprite by drawing a smaller rectangle of it in place, so that the rest neither moves nor
 * stretches. SetFloat and GetFloat turn a parameter's name into an index of the hidden shares, and
 * Draw reads them all to find the corners.
 */
#include "engine/effects/clipped_sprite.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/transform.hpp"

namespace engine {
namespace {

// The order must match the way Draw unpacks the shares, because a name's position here is its
// index there.
constexpr std::array<std::string_view, 4> kParameters{"_ClipUvLeft", "_ClipUvRight", "_ClipUvDown", "_ClipUvUp"};

std::size_t SideOf(std::string_view parameter) {
    const auto found = std::ranges::find(kParameters, parameter);
    if (found == kParameters.end()) {
        throw std::invalid_argument("A clipped sprite has no parameter \"" + std::string(parameter) + '"');
    }
    return static_cast<std::size_t>(found - kParameters.begin());
}

}  // namespace

ClippedSprite::ClippedSprite(Sprite initial, int order) : sprite(std::move(initial)) {
    sortingOrder = order;
}

void ClippedSprite::SetFloat(std::string_view parameter, float value) {
    m_hidden[SideOf(parameter)] = Clamp01(value);
}

float ClippedSprite::GetFloat(std::string_view parameter) const {
    return m_hidden[SideOf(parameter)];
}

void ClippedSprite::Draw(Painter& painter) {
    if (!sprite) return;
    const auto [left, right, down, up] = m_hidden;
    // Shares that meet leave nothing, and beyond that the corners would swap sides.
    if (left + right >= 1 || down + up >= 1) return;
    const Rect bounds = sprite.Bounds();
    // With bounds from -1 to 1, hiding 0.25 on the left starts the rectangle at -0.5.
    const Vec2 min = bounds.min + bounds.Size() * Vec2(left, down);
    const Vec2 max = bounds.max - bounds.Size() * Vec2(right, up);

    const Affine toWorld = GetTransform().ToWorld();
    // The same point twice: placed in the world, and in the sprite's own units.
    const auto corner = [&](float x, float y) { return Vertex{toWorld.Point({x, y}), color, {x, y}}; };
    const std::array corners{corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)};
    painter.DrawSpriteMesh(sprite, (painter.view * toWorld).LargestScale(), false, corners,
                           std::array{0, 1, 2, 0, 2, 3});
}

}  // namespace engine
