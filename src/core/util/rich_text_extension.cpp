/*
 * Animates a number in a label by tweening a double and turning each value into text. The
 * overloads share Count and differ in their formatting and in the clock they use.
 */
#include "core/util/rich_text_extension.hpp"

#include <fmt/format.h>

#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"

namespace game::RichTextExtension {
namespace {

template <class Format>
engine::Tween Count(engine::Label& label, double from, double to, float duration, const Format& format) {
    // The format is copied because the callers pass a temporary that is gone once the tween runs.
    // The label is only referenced.
    const auto show = [&label, format](double value) { label.SetText(format(value)); };
    show(from);
    return engine::Tween::Between(label, from, to, duration, show).SetEase(engine::Ease::Linear);
}

}  // namespace

void DoTextNumber(engine::Label& label, int from, int to, float duration) {
    // Rounds to the nearest whole number, so 2.5 shows as 3.
    Count(label, from, to, duration, [](double value) { return std::to_string(std::lround(value)); });
}

void DoTextNumber(engine::Label& label, float from, float to, float duration) {
    Count(label, from, to, duration, [](double value) { return fmt::format("{}", static_cast<float>(value)); });
}

void DoTextNumber(engine::Label& label, std::string format, int from, int to, float duration) {
    Count(label, from, to, duration, [format = std::move(format)](double value) {
        return fmt::format(fmt::runtime(format), static_cast<float>(value));
    }).SetRealTime();
}

}  // namespace game::RichTextExtension
