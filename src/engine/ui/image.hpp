#pragma once

#include <optional>
#include <utility>

#include "engine/ui/graphic.hpp"

namespace engine {

/// A rectangle with round corners. With a radius of half its height or more it is a pill.
struct Box {
    float radius = 0;
    float outline = 0;  ///< Inside the rectangle.
    Color outlineColor{0, 0, 0, 1};
};

/// Shows a sprite, or without one its box in its colour, or else nothing.
class Image final : public Graphic {
public:
    enum class FillMethod { FromLeft, FromRight, FromBottom, Clockwise };

    explicit Image(Sprite initial = {}) : sprite(std::move(initial)) {}

    Sprite sprite;
    std::optional<Box> box;
    /// The sprite is as large as fits, and centred; otherwise it is stretched.
    bool preserveAspect = true;
    /// Above 0 the sprite is cut in nine: this many of its file's units along each edge keep their size.
    float border = 0;
    float borderScale = 1;  ///< Canvas units for one unit of the file.

    /// A plain sprite is cut off there; a box or a sliced sprite gets shorter and keeps its ends.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;  ///< Clockwise is for plain sprites, and starts at the top.

    void Draw(Painter& painter, const Context& context) const override;

private:
    Rect FilledPart(Rect rect) const;
    void DrawPlain(Painter& painter, const Context& context) const;
    void DrawSliced(Painter& painter, const Context& context) const;
};

/// Stretches a picture, or a part of it, over its rectangle.
class RawImage final : public Graphic {
public:
    Sprite texture;
    Rect uvRect{{0, 0}, {1, 1}};  ///< The part shown, in fractions of the picture.

    void Draw(Painter& painter, const Context& context) const override;
};

/// Fills its rectangle with a colour that changes from the bottom to the top.
class Gradient final : public Graphic {
public:
    Gradient(Color bottomColor, Color topColor) : bottom(bottomColor), top(topColor) {}

    Color bottom;
    Color top;

    void Draw(Painter& painter, const Context& context) const override {
        painter.FillRect(context.rect, bottom * context.tint, top * context.tint);
    }
};

}  // namespace engine
