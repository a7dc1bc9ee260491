/*
 * Assembles sliders, toggles, bars and scrolling panels from the kit's pills and pictures, and
 * hands the pieces to the engine's components. Bar supplies the fill of both the slider and the
 * progress bar. Scroller builds the frame that the grid and the row share, and each of them then
 * anchors the content for its own direction.
 */
#include "content/kit/controls.hpp"

#include "content/kit/kit.hpp"

namespace game::kit {
namespace {

constexpr float kKnob = 92;
constexpr float kCellGap = 24;

float OutlineOf(const engine::Image& image) {
    return image.box ? image.box->outline : 0;
}

SceneObject& SwitchSide(SceneObject& face, Color color, Vec2 knobAnchor) {
    SceneObject& side = Pill(face, RectTransform::Of(face).Size(), color).GetObject();
    Place(Picture(side, engine::Sprite("art/kit/knob.svg"), Vec2(kKnob)), knobAnchor);
    return side;
}

ScrollParts Scroller(SceneObject& parent, Vec2 size, engine::Layout::Kind kind) {
    engine::Image& panel = Panel(parent, size);
    // Inset by the panel's outline, so that cells clipped at the viewport's edge do not cover it.
    SceneObject& viewport = Layer(panel.GetObject(), "Viewport", Margins::All(OutlineOf(panel)));
    viewport.Add<engine::Clip>();
    auto& scroll = viewport.Add<engine::ScrollView>();
    SceneObject& cells = Node(viewport, "Cells");
    scroll.content = RectTransform::Of(cells);
    auto& layout = cells.Add<engine::Layout>(kind, kCellGap);
    layout.padding = Margins::All(kCellGap);
    layout.fitContent = true;
    return {panel, scroll, cells};
}

}  // namespace

engine::Slider& Slider(SceneObject& parent, std::string name, float width) {
    SceneObject& object = Node(parent, std::move(name), {width, kKnob + 16});
    auto& slider = object.Add<engine::Slider>();
    slider.fill = Bar(object, {width - kKnob / 2, 52});
    // Half a knob is kept free at each end, so that a knob centred on either end of the way stays
    // within the object: of a width of 560, 468 is left to travel.
    SceneObject& way = Layer(object, "Way", {.left = kKnob / 2, .right = kKnob / 2});
    slider.image = Picture(way, engine::Sprite("art/kit/knob.svg"), Vec2(kKnob));
    slider.handle = RectTransform::Of(*slider.image).SetAnchor(Anchor::Left);
    ClickWhenPressed(slider);
    return slider;
}

engine::Toggle& Toggle(SceneObject& parent, std::string name) {
    constexpr Vec2 kSize{176, 84};
    auto& toggle = Node(parent, std::move(name), kSize).Add<engine::Toggle>();
    // The empty picture has no sprite to show; it is the face that sinks, and it carries both
    // sides with it.
    MakePressable(toggle, Picture(toggle.GetObject(), {}, kSize));
    toggle.shownWhenOff = SwitchSide(FaceOf(toggle), palette::Night, Anchor::Left);
    toggle.shownWhenOn = SwitchSide(FaceOf(toggle), palette::Leaf, Anchor::Right);
    // Both sides cover the same face, so only one may show; the toggle starts with the off side.
    toggle.shownWhenOn->SetActive(false);
    return toggle;
}

engine::Image& Bar(SceneObject& parent, Vec2 size, Color color) {
    engine::Image& track = Pill(parent, size);
    auto& fill = Layer(track.GetObject(), "Fill", Margins::All(OutlineOf(track))).Add<engine::Image>();
    fill.box = {.radius = size.y / 2};
    fill.color = color;
    return fill;
}

engine::ProgressIndicator& ProgressBar(SceneObject& parent, Vec2 size, Color color) {
    engine::Image& fill = Bar(parent, size, color);
    fill.fillAmount = 0;
    // On the track rather than the fill, so that placing the returned indicator moves the whole
    // bar.
    auto& indicator = fill.GetObject().Parent()->Add<engine::ProgressIndicator>();
    indicator.fill = fill;
    return indicator;
}

ScrollParts ScrollGrid(SceneObject& parent, Vec2 size, Vec2 cellSize) {
    const ScrollParts parts = Scroller(parent, size, engine::Layout::Kind::Grid);
    // Spans the viewport's width and hangs from its top, so that fitContent lets it grow downwards
    // with its rows.
    parts.scroll.content->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    parts.cells.Get<engine::Layout>()->cellSize = cellSize;
    return parts;
}

ScrollParts ScrollRow(SceneObject& parent, Vec2 size) {
    const ScrollParts parts = Scroller(parent, size, engine::Layout::Kind::Row);
    // Spans the viewport's height and is held at the left, so that more cells lengthen it to the
    // right.
    parts.scroll.content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left);
    parts.scroll.horizontal = true;
    return parts;
}

}  // namespace game::kit
