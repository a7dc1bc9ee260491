#pragma once

#include <string>

#include "engine/base/color.hpp"

namespace engine {

enum class FontWeight { Black, Bold };

/// Sizes are in the units of whatever the text is drawn into.
struct TextStyle {
    FontWeight weight = FontWeight::Black;
    float size = 1;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float drop = 0;  ///< How much further the outline reaches below the letters.

    bool operator==(const TextStyle&) const = default;
};

/// The advance of one line of UTF-8 text, without its outline.
float TextWidth(const std::string& text, const TextStyle& style);
/// From the baseline to the top of the capitals.
float CapHeight(const TextStyle& style);

}  // namespace engine
