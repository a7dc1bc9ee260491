/*
 * Draws evenly spaced sprites from the line's last point towards its first.
 */
#include "ragdoll/looks/chain_links.hpp"

namespace game {

void ChainLinks::Draw(engine::Painter& painter) {
    const Vec2 far = line->points.back();
    const Vec2 span = Vec2(line->points.front()) - far;
    const Vec2 pitch = engine::Normalized(span) * spacing;
    const float angle = engine::AngleOf(span);
    // With a spacing of 0.9, a length of 2.8 rounds to 3 links, centred 2.25, 1.35 and 0.45 from
    // the far end.
    for (long index = std::lround(glm::length(span) / spacing); index > 0; --index) {
        const Vec2 center = far + pitch * (static_cast<float>(index) - 0.5f);
        painter.DrawSprite(link, engine::Affine::At(center, angle), Color());
    }
}

}  // namespace game
