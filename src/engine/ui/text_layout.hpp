#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/draw/font.hpp"

namespace engine {

/// Rich text broken into lines. `<color=#rrggbb>` or `<color=red>` up to `</color>` colours it, and `<b>` and `<i>`
/// are dropped; anything else in angle brackets is text.
struct TextLayout {
    /// A piece of a line in one colour.
    struct Run {
        std::string text;
        std::optional<Color> color;
        float x = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };

    /// All that a layout depends on.
    struct Request {
        std::string text;
        FontWeight weight = FontWeight::Black;
        float size = 0;
        float lineSpacing = 1;
        Vec2 room;  ///< Not above 0 is no limit.
        bool wrap = false;
        bool shrinkToFit = false;

        bool operator==(const Request&) const = default;
    };

    std::vector<Line> lines;
    float scale = 1;  ///< Of the letters, after shrinking. The lengths here include it.
    float capHeight = 0;
    float lineHeight = 0;
    Vec2 size;  ///< From the first line's capitals to the last line's baseline.

    static TextLayout Of(const Request& request);
    static std::string WithoutTags(const std::string& text);
};

}  // namespace engine
