/*
 * Makes the kit's surfaces in two ways: Card uses a slab picture with a border scaled to its size,
 * while Shape sets up coloured boxes for panels, pills and dimmers. Counter and PopupFrame combine
 * these and return references to the pieces, so that the caller can fill them in.
 */
#include "content/kit/panels.hpp"

#include <array>

#include "content/kit/kit.hpp"

namespace game::kit {
namespace {

constexpr float kSlabBorder = 60;
constexpr float kOutline = 8;

engine::Image& Shape(SceneObject& object, Color color, float radius, float outline) {
    auto& image = object.Add<engine::Image>();
    image.box = {radius, outline, palette::Ink};
    image.color = color;
    return image;
}

}  // namespace

engine::Sprite SlabSprite(Tone tone) {
    // Indexed by Tone, so the names must keep that enum's order; at() throws for a value beyond
    // them.
    constexpr std::array kNames{"sun", "leaf", "sky", "coral", "grape", "cream", "night", "slate"};
    return engine::Sprite(std::string("art/kit/slab_") + kNames.at(tone) + ".svg");
}

// The border scale follows the shorter side: 0.5 below 90, 7 / 8 at 126, and 1 from 144 on.
engine::Image& Card(SceneObject& parent, Tone tone, Vec2 size) {
    auto& image = Node(parent, "Card", size).Add<engine::Image>(SlabSprite(tone));
    image.border = kSlabBorder;
    // In eighths, so that all slabs share a few rasters.
    image.borderScale = std::clamp(std::floor(std::min(size.x, size.y) / 18), 4.0f, 8.0f) / 8;
    return image;
}

engine::Image& Panel(SceneObject& parent, Vec2 size, Color color) {
    engine::Image& image = Shape(Node(parent, "Panel", size), color, 48, kOutline);
    image.blocksPointer = true;
    return image;
}

engine::Image& Pill(SceneObject& parent, Vec2 size, Color color) {
    // Pills less than 80 high get a thinner outline, a tenth of their height.
    return Shape(Node(parent, "Pill", size), color, size.y / 2, std::min(kOutline, size.y / 10));
}

engine::Image& Dimmer(SceneObject& parent, Color color) {
    engine::Image& image = Shape(Layer(parent, "Dimmer"), color, 0, 0);
    image.blocksPointer = true;
    return image;
}

CounterParts Counter(SceneObject& parent, std::string_view icon, Vec2 size) {
    engine::Image& pill = Pill(parent, size);
    engine::Label& label = FixedText(pill.GetObject(), "0");
    label.style = {.size = 0.64f * size.y};
    // The icon is 1.16 heights wide and centred half a height in, so it ends at 1.08 heights and
    // the text starts at 1.1.
    Stretch(label, {.left = 1.1f * size.y, .right = 0.3f * size.y});
    return {pill, PlaceCenter(Icon(pill.GetObject(), icon, 1.16f * size.y), Anchor::Left, {size.y / 2, 0}), label};
}

PopupParts PopupFrame(SceneObject& root, const std::string& titleKey, Tone tone, float width) {
    engine::Image& dimmer = Dimmer(root);
    SceneObject& content = Layer(root, "Content", {.bottom = kBannerHeight});

    SceneObject& column = Place(Column(content, width), Anchor::Center, {0, -36});
    column.Get<engine::Layout>()->padding = {.bottom = 64, .top = 116};
    auto& card = column.Add<engine::Image>(engine::Sprite("art/kit/popup.svg"));
    card.border = 90;
    card.blocksPointer = true;

    // With no height and outside the layout, the header marks the column's top edge. The ribbon,
    // 148 high, is centred on it, so its lower 74 take up part of the top padding of 116 and leave
    // 42 before the first row.
    SceneObject& header = Place(Node(column, "Header", {width, 0}), Anchor::Top);
    RectTransform::Of(header).ignoreLayout = true;
    SceneObject& ribbon = Card(header, tone, {width - 240, 148}).GetObject();
    return {dimmer, content, column, header, Place(Text(ribbon, titleKey, 76, width - 300), Anchor::Center, {0, 8})};
}

engine::Button& CloseButton(const PopupParts& popup) {
    // Centred 34 in from the header's right end, the button juts out by 24 and stays 28 clear of
    // the ribbon.
    return OnBackKey(PlaceCenter(IconButton(popup.header, "Close", "close", Coral, 116), Anchor::Right, {-34, -16}));
}

}  // namespace game::kit
