#pragma once

#include <string>

#include "content/palette.hpp"
#include "core/prelude.hpp"
#include "engine/ui/progress_indicator.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace game::kit {

engine::Slider& Slider(SceneObject& parent, std::string name, float width = 560);
engine::Toggle& Toggle(SceneObject& parent, std::string name);

/// A pill with a coloured fill. Returns the fill, whose parent is the whole bar.
engine::Image& Bar(SceneObject& parent, Vec2 size, Color color = palette::Leaf);
engine::ProgressIndicator& ProgressBar(SceneObject& parent, Vec2 size = {720, 64}, Color color = palette::Sun);

struct ScrollParts {
    engine::Image& panel;
    engine::ScrollView& scroll;
    SceneObject& cells;  ///< Its children are the cells.
};
/// A panel in which a grid scrolls up and down, with as many columns as fit.
ScrollParts ScrollGrid(SceneObject& parent, Vec2 size, Vec2 cellSize = {210, 210});
/// The same with one row that scrolls sideways. Its cells keep their own size.
ScrollParts ScrollRow(SceneObject& parent, Vec2 size);

}  // namespace game::kit
