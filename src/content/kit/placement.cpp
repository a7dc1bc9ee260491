/*
 * Builds the bare rectangles and the rows, columns and grids that lay out their children. Each
 * holder starts at zero along the direction it grows in, and Fitted adds the Layout that fits that
 * side to the content.
 */
#include "content/kit/placement.hpp"

namespace game::kit {
namespace {

using Kind = engine::Layout::Kind;

engine::Layout& Fitted(SceneObject& object, Kind kind, float spacing) {
    auto& layout = object.Add<engine::Layout>(kind, spacing);
    layout.fitContent = true;
    return layout;
}

}  // namespace

void PlaceByOrientation::Apply(bool portrait) {
    Place(GetObject(), Anchor::Center, portrait ? m_portrait : m_landscape);
}

SceneObject& Node(SceneObject& parent, std::string name, Vec2 size) {
    return Resize(parent.AddChild(std::move(name)), size);
}

SceneObject& Layer(SceneObject& parent, std::string name, const Margins& margins) {
    return Stretch(parent.AddChild(std::move(name)), margins);
}

SceneObject& Row(SceneObject& parent, float height, float spacing) {
    return Fitted(Node(parent, "Row", {0, height}), Kind::Row, spacing).GetObject();
}

SceneObject& Column(SceneObject& parent, float width, float spacing) {
    return Fitted(Node(parent, "Column", {width, 0}), Kind::Column, spacing).GetObject();
}

SceneObject& Grid(SceneObject& parent, int columns, Vec2 cellSize, float spacing) {
    // A gap follows each column but the last, hence the subtraction: 3 columns of 200 with a
    // spacing of 24 give 3 × 224 − 24 = 648.
    const float width = static_cast<float>(columns) * (cellSize.x + spacing) - spacing;
    engine::Layout& layout = Fitted(Node(parent, "Grid", {width, 0}), Kind::Grid, spacing);
    layout.columns = columns;
    layout.cellSize = cellSize;
    return layout.GetObject();
}

}  // namespace game::kit
