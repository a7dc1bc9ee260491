/*
 * Makes the game's labels and its logo. Text takes its look from FixedText and its words from
 * Localise, while Paragraph sets a style of its own and shares just Localise.
 */
#include "content/kit/type.hpp"

#include "content/kit/placement.hpp"
#include "ui/language/element_language.hpp"

namespace game::kit {

engine::TextStyle Outlined(float size, Color color) {
    // Outline and drop grow with the letters: size 64 gives an outline of 2 + 4.8 = 6.8 and a drop
    // of 3.84.
    return {
        .size = size, .color = color, .outline = 2 + 0.075f * size, .outlineColor = palette::Ink, .drop = 0.06f * size};
}

engine::Label& Localise(engine::Label& label, const std::string& key) {
    label.SetText(key);  // It stays if the key has no text.
    // An empty key adds no ElementLanguage, which leaves the text to the code.
    if (!key.empty()) label.GetObject().Add<ElementLanguage>().m_key = key;
    return label;
}

engine::Label& Text(SceneObject& parent, const std::string& key, float size, float width) {
    return Localise(FixedText(parent, "", size, width), key);
}

engine::Label& FixedText(SceneObject& parent, std::string text, float size, float width) {
    auto& label = Node(parent, "Text", {width, 1.3f * size}).Add<engine::Label>();
    label.style = Outlined(size);
    label.SetText(std::move(text));
    return label;
}

engine::Label& Paragraph(SceneObject& parent, const std::string& key, Vec2 size, Color color) {
    auto& label = Node(parent, "Paragraph", size).Add<engine::Label>();
    label.style = {.weight = engine::FontWeight::Bold, .size = 56, .color = color};
    label.wrap = true;
    return Localise(label, key);
}

SceneObject& Logo(SceneObject& parent) {
    constexpr float kSize = 204;
    SceneObject& logo = Node(parent, "Logo", {840, 400});
    SceneObject& tilted = Layer(logo, "Words");
    // The tilt is on the inner layer, so the logo's own rectangle stays upright for whoever places
    // it.
    tilted.transform.SetLocalAngle(4);
    Place(FixedText(tilted, "DUEL", kSize, 900), Anchor::Center, {0, -78});
    Place(FixedText(tilted, "TUMBLE", kSize, 900), Anchor::Center, {0, 86}).style.color = palette::Sun;
    return logo;
}

}  // namespace game::kit
