#pragma once

#include "core/prelude.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/orientation/orientation_fixes.hpp"

namespace game::kit {

namespace Anchor = engine::Anchor;
using engine::Margins;
using engine::RectTransform;

// These take an object or any of its components, and give it back.

/// Puts the widget's own point `anchor` at `offset` from the same point of its parent.
template <class Widget>
Widget& Place(Widget& widget, Vec2 anchor, Vec2 offset = {}) {
    RectTransform::Of(widget).Place(anchor, offset);
    return widget;
}

/// The same for the widget's centre, around which it then turns and scales.
template <class Widget>
Widget& PlaceCenter(Widget& widget, Vec2 anchor, Vec2 offset = {}) {
    RectTransform::Of(widget).Place(anchor, offset).SetPivot(Anchor::Center);
    return widget;
}

template <class Widget>
Widget& Resize(Widget& widget, Vec2 size) {
    RectTransform::Of(widget).SetSize(size);
    return widget;
}

template <class Widget>
Widget& Stretch(Widget& widget, const Margins& margins = {}) {
    RectTransform::Of(widget).Stretch(margins);
    return widget;
}

/// Puts its object's centre at one of two offsets from its parent's, by the screen's shape.
class PlaceByOrientation final : public FixWithScreenOrientation {
public:
    PlaceByOrientation(Vec2 portrait, Vec2 landscape) : m_portrait(portrait), m_landscape(landscape) {}

private:
    void Apply(bool portrait) override;

    Vec2 m_portrait;
    Vec2 m_landscape;
};

/// An empty rectangle: a holder, or a gap in a row or column.
SceneObject& Node(SceneObject& parent, std::string name, Vec2 size = {});
/// An empty rectangle that fills its parent.
SceneObject& Layer(SceneObject& parent, std::string name, const Margins& margins = {});

/// As wide as its children.
SceneObject& Row(SceneObject& parent, float height, float spacing = 30);
/// As tall as its children.
SceneObject& Column(SceneObject& parent, float width, float spacing = 30);
/// As tall as its rows. It gives its children their size.
SceneObject& Grid(SceneObject& parent, int columns, Vec2 cellSize, float spacing = 24);

}  // namespace game::kit
