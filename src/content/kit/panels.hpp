#pragma once

#include <string>
#include <string_view>

#include "content/palette.hpp"
#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game::kit {

/// The colours that buttons and cards come in. Slate is for what is locked.
enum Tone { Sun, Leaf, Sky, Coral, Grape, Cream, Night, Slate };

/// The nine-slice picture of a button or card, for swapping one tone for another.
engine::Sprite SlabSprite(Tone tone);
/// A slab with a lip and a gloss.
engine::Image& Card(SceneObject& parent, Tone tone, Vec2 size);

/// Flat, round-cornered and outlined. It covers what is behind it for presses too.
engine::Image& Panel(SceneObject& parent, Vec2 size, Color color = palette::Night);
engine::Image& Pill(SceneObject& parent, Vec2 size, Color color = palette::Night);
/// Fills its parent with one colour, and keeps presses from what is behind.
engine::Image& Dimmer(SceneObject& parent, Color color = palette::Ink.WithAlpha(0.72f));

struct CounterParts {
    engine::Image& pill;
    engine::Image& icon;
    engine::Label& label;
};
/// A pill with an icon over its left end and a number: the coins in the top bar, or a price on a card.
CounterParts Counter(SceneObject& parent, std::string_view icon, Vec2 size = {290, 84});

struct PopupParts {
    engine::Image& dimmer;
    SceneObject& content;  ///< Named "Content". It fills the safe area, and is what an opening animation scales.
    SceneObject& column;   ///< The cream card. It lines up its children and grows with them.
    SceneObject& header;   ///< On the card's top edge, for what stands outside the column.
    engine::Label& title;
};
/// A dimmer and a titled card on `root`, which fills a canvas. To fit in landscape too, a column holds 640 units.
PopupParts PopupFrame(SceneObject& root, const std::string& titleKey, Tone tone = Grape, float width = 880);
/// A button named "Close" on the card's corner.
engine::Button& CloseButton(const PopupParts& popup);

}  // namespace game::kit
