#pragma once

#include <string>

namespace engine {
class Label;
}

/// Counts a label's number up, evenly.
namespace game::RichTextExtension {

/// In game time.
void DoTextNumber(engine::Label& label, int from, int to, float duration);
void DoTextNumber(engine::Label& label, float from, float to, float duration);

/// In real time. The format's {0} is a float, so "+{0:.0f}" shows whole numbers.
void DoTextNumber(engine::Label& label, std::string format, int from, int to, float duration);

}  // namespace game::RichTextExtension
