#include "content/setup/setup_kit.hpp"

#include "content/kit/views.hpp"

namespace game {

ViewAnim& StageScreen(SceneObject& root, Vec2 raysCenter, int order) {
    ViewAnim& view = kit::FullScreen(root, order);
    kit::Sunburst(root, raysCenter);
    kit::Closes(
        kit::Place(kit::IconButton(root, "Close", "close", kit::Coral), kit::Anchor::TopRight, Vec2(-kit::kEdge)),
        view);
    return view;
}

SceneObject& AddIconSlot(SceneObject& parent, float size, Event<std::string>& onChanged) {
    const Vec2 lift{0, 0.07f * size};
    SceneObject& die = kit::Place(kit::Icon(parent, "dice", 0.85f * size), kit::Anchor::Center, lift).GetObject();
    onChanged.Add(die, [&die](const std::string& id) { die.SetActive(id.empty()); });
    return kit::Place(kit::Node(parent, "Icons", Vec2(size)), kit::Anchor::Center, lift);
}

engine::Image& ColorDot(SceneObject& parent, float size) {
    return kit::Pill(parent, Vec2(size), palette::White);
}

}  // namespace game
