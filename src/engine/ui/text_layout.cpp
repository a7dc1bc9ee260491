/*
 * Turns tagged text into measured lines of coloured runs. Parse takes out the tags it knows and
 * colours the rest, SplitIntoWords cuts that at blanks and line breaks, and AtScale fills lines
 * with the words for one letter size. When shrinking is asked for, only AtScale is repeated, since
 * the words do not depend on the size.
 */
#include "engine/ui/text_layout.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using Run = TextLayout::Run;
using Runs = std::vector<Run>;

constexpr float kSmallestScale = 0.2f;
constexpr float kShrinkStep = 0.95f;

std::optional<Color> ColorNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> kNames{{{"black", 0x000000},
                                                                                {"blue", 0x0000ff},
                                                                                {"cyan", 0x00ffff},
                                                                                {"green", 0x00ff00},
                                                                                {"orange", 0xff8000},
                                                                                {"purple", 0xa020f0},
                                                                                {"red", 0xff0000},
                                                                                {"white", 0xffffff},
                                                                                {"yellow", 0xffeb04}}};
    // The length test keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) name = name.substr(1, name.size() - 2);
    for (const auto& [known, rgb] : kNames) {
        if (name == known) return Color::Hex(rgb);
    }
    return Color::Parse(name);
}

/// False if what stands between the brackets is no tag.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors) {
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
        const std::optional<Color> color = ColorNamed(tag.substr(kColor.size()));
        if (color) colors.push_back(*color);
        // A colour that cannot be read leaves the stack alone and makes Parse keep the tag as
        // visible text.
        return color.has_value();
    }
    // A closing tag with nothing to close is still dropped from the text. Colours nest: closing
    // one brings back the one around it.
    if (tag == "/color" && !colors.empty()) colors.pop_back();
    return tag == "/color" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

void Append(Runs& runs, std::string_view text, const std::optional<Color>& color) {
    // Text of the same colour extends the last run, so callers may add one letter at a time
    // without making a run for each.
    if (runs.empty() || runs.back().color != color) runs.push_back({.color = color});
    runs.back().text += text;
}

Runs Parse(std::string_view text) {
    Runs runs;
    std::vector<Color> colors;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A bracket that is never closed is plain text. If the brackets hold no tag, only the
        // opening one is copied and the scan resumes at the next letter, so "a<<b>c" gives "a<c".
        const std::size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (end != std::string_view::npos && ApplyTag(text.substr(at + 1, end - at - 1), colors)) {
            at = end;
        } else {
            Append(runs, text.substr(at, 1), colors.empty() ? std::nullopt : std::optional(colors.back()));
        }
    }
    return runs;
}

struct Word {
    char before;  ///< The blank or line break that it follows.
    Runs runs;
};

std::vector<Word> SplitIntoWords(const Runs& runs) {
    // The first word counts as following a line break, so AtScale always opens a line with it.
    // Empty text therefore still yields one line, which the calls to back() and the height below
    // rely on.
    std::vector<Word> words{{'\n'}};
    for (const Run& run : runs) {
        for (const char& letter : run.text) {
            if (letter == ' ' || letter == '\n') {
                // Two blanks in a row leave an empty word between them, so both blanks are there
                // again when the words are joined.
                words.push_back({letter});
            } else {
                Append(words.back().runs, {&letter, 1}, run.color);
            }
        }
    }
    return words;
}

TextLayout::Line Measured(Runs runs, const TextStyle& style) {
    float width = 0;
    // Each run starts where the ones before it end: runs 30 and 20 wide get x 0 and 30, and the
    // line is 50 wide.
    for (Run& run : runs) run.x = std::exchange(width, width + TextWidth(run.text, style));
    return {std::move(runs), width};
}

Runs Joined(Runs runs, const Word& word) {
    // The blank takes the colour of the text before it, so it needs no run of its own.
    Append(runs, " ", runs.empty() ? std::nullopt : runs.back().color);
    for (const Run& run : word.runs) Append(runs, run.text, run.color);
    return runs;
}

TextLayout AtScale(const std::vector<Word>& words, const TextLayout::Request& request, float scale) {
    const TextStyle style{.weight = request.weight, .size = request.size * scale};
    TextLayout layout{.scale = scale, .capHeight = CapHeight(style), .lineHeight = style.size * request.lineSpacing};
    for (const Word& word : words) {
        if (word.before == ' ') {
            TextLayout::Line longer = Measured(Joined(layout.lines.back().runs, word), style);
            // The whole longer line is measured before it is accepted. A word that does not fit
            // starts a new line without its blank, and one wider than the room is kept whole and
            // overflows.
            if (!request.wrap || request.room.x <= 0 || longer.width <= request.room.x) {
                layout.lines.back() = std::move(longer);
                continue;
            }
        }
        layout.lines.push_back(Measured(word.runs, style));
    }
    for (const TextLayout::Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    // The first line counts only its capitals: with a cap height of 7 and a line height of 12,
    // three lines are 7 + 2 * 12 = 31 high.
    layout.size.y = layout.capHeight + layout.lineHeight * static_cast<float>(layout.lines.size() - 1);
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(const Request& request) {
    const std::vector<Word> words = SplitIntoWords(Parse(request.text));
    const auto overflows = [&](Vec2 size, int axis) {
        return request.room[axis] > 0 && size[axis] > request.room[axis];
    };
    TextLayout layout = AtScale(words, request, 1);
    // The limit is tested before each step, so the last step may end just below it: text that
    // never fits stops after 32 steps, at a scale of about 0.194.
    while (request.shrinkToFit && layout.scale > kSmallestScale &&
           (overflows(layout.size, 0) || overflows(layout.size, 1))) {
        layout = AtScale(words, request, layout.scale * kShrinkStep);
    }
    return layout;
}

std::string TextLayout::WithoutTags(const std::string& text) {
    std::string plain;
    for (const Run& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace engine
