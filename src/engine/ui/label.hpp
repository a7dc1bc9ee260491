#pragma once

#include <string>
#include <utility>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

/// Outlined rich text (see TextLayout). The graphic's colour tints the letters, and only fades their outline.
/// In an empty rectangle it neither wraps nor shrinks.
class Label final : public Graphic {
public:
    TextStyle style;
    Vec2 alignment = Anchor::Center;
    bool wrap = false;
    bool shrinkToFit = true;
    float lineSpacing = 1.2f;  ///< Times the size.

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// As it is read.
    std::string PlainText() const { return TextLayout::WithoutTags(m_text); }

    /// The room that it needs at full size, if it may be `width` wide (0 for any width).
    Vec2 PreferredSize(float width = 0) const;

    void Draw(Painter& painter, const Context& context) const override;

private:
    /// What the outline, accents and descenders need on each side.
    Vec2 Margin() const;

    std::string m_text;
    mutable TextLayout::Request m_laidOut;
    mutable TextLayout m_layout;
};

}  // namespace engine
