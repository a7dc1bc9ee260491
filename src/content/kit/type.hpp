#pragma once

#include <string>

#include "content/palette.hpp"
#include "core/prelude.hpp"
#include "engine/ui/label.hpp"

// Text shrinks to fit its rectangle. An empty key leaves a label for the code to fill.
namespace game::kit {

/// Heavy letters with an ink outline that drops a little.
engine::TextStyle Outlined(float size, Color color = palette::White);

/// Has the label show the text of that language key.
engine::Label& Localise(engine::Label& label, const std::string& key);

/// One outlined line.
engine::Label& Text(SceneObject& parent, const std::string& key, float size = 64, float width = 760);
/// The same for what is alike in every language, such as a number.
engine::Label& FixedText(SceneObject& parent, std::string text, float size = 64, float width = 760);
/// Wrapped lines without an outline, in ink for a cream panel.
engine::Label& Paragraph(SceneObject& parent, const std::string& key, Vec2 size = {740, 240},
                         Color color = palette::Ink);

/// The game's name, 840 × 400.
SceneObject& Logo(SceneObject& parent);

}  // namespace game::kit
