/*
 * Lays out rich text and draws it in two passes, all outlines before all letters, so that no
 * outline covers a neighbouring letter. The layout is kept between frames and worked out again
 * only when the request for it differs. PreferredSize adds the same margins that Draw takes off.
 */
#include "engine/ui/label.hpp"

namespace engine {
namespace {

/// In steps, so that a zoom doesn't rasterise the text at every size.
float RoundedUp(float pixelsPerUnit) {
    // Rounds up to the next half power of two: 80 becomes about 90.5, and 100 becomes 128.
    return std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
}

}  // namespace

Vec2 Label::PreferredSize(float width) const {
    const Vec2 margins = 2.0f * Margin();
    return TextLayout::Of({m_text, style.weight, style.size, lineSpacing, {width - margins.x, 0}, wrap}).size + margins;
}

Vec2 Label::Margin() const {
    return {style.outline, style.outline + 0.15f * style.size};
}

void Label::Draw(Painter& painter, const Context& context) const {
    if (m_text.empty()) return;
    const Rect room = Rect::Around(context.rect.Center(), glm::max(context.rect.Size() - 2.0f * Margin(), 0.0f));
    // The slack keeps a rectangle of exactly the preferred size from shrinking the text by a rounding error.
    TextLayout::Request request{m_text, style.weight, style.size, lineSpacing, room.Size() * 1.001f, wrap, shrinkToFit};
    // The request holds everything the layout depends on, so the public fields can change without
    // any notice.
    if (request != m_laidOut) {
        m_layout = TextLayout::Of(request);
        m_laidOut = std::move(request);
    }

    TextStyle scaled = style;
    scaled.size *= m_layout.scale;
    scaled.outline *= m_layout.scale;
    scaled.drop *= m_layout.scale;
    scaled.outlineColor.a *= context.tint.a;
    const float pixelsPerUnit = context.steady ? context.pixelsPerUnit : RoundedUp(context.pixelsPerUnit);
    // The text's upper edge. In a room 100 high, text of 60 aligned at 0.5 gets its top at 80.
    const float top = room.min.y + m_layout.size.y + (room.Size().y - m_layout.size.y) * alignment.y;
    for (const auto pass : {Painter::TextPass::Outline, Painter::TextPass::Fill}) {
        float baseline = top - m_layout.capHeight;
        for (const TextLayout::Line& line : m_layout.lines) {
            const float left = room.min.x + (room.Size().x - line.width) * alignment.x;
            for (const TextLayout::Run& run : line.runs) {
                // A run with a colour of its own ignores the style's colour and the tint's, and
                // only fades with the tint.
                scaled.color = run.color ? *run.color * Color().WithAlpha(context.tint.a) : style.color * context.tint;
                painter.DrawText(run.text, scaled, Affine::At({left + run.x, baseline}), pixelsPerUnit, pass);
            }
            baseline -= m_layout.lineHeight;
        }
    }
}

}  // namespace engine
