/*
 * Draws the text in two passes, the outline first so that the letters lie over it.
 */
#include "engine/draw/label.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

void Label::Draw(Painter& painter) {
    // Starts the pen half the width to the left and half the capitals' height below the centre.
    const Affine pen = GetTransform().ToWorld() * Affine::At(Vec2(TextWidth(m_text, style), CapHeight(style)) / -2.0f);
    for (const auto pass : {Painter::TextPass::Outline, Painter::TextPass::Fill}) {
        painter.DrawText(m_text, style, pen, painter.view.LargestScale(), pass);
    }
}

}  // namespace engine
