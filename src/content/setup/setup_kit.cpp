/*
 * Supplies the pieces that several screens share: a full-screen stage that its own button or the
 * back key closes, a slot for previewed icons, and a plain white dot to tint.
 */
#include "content/setup/setup_kit.hpp"

#include "content/kit/views.hpp"

namespace game {

ViewAnim& StageScreen(SceneObject& root, Vec2 raysCenter, int order) {
    ViewAnim& view = kit::FullScreen(root, order);
    kit::Sunburst(root, raysCenter);
    kit::Closes(kit::OnBackKey(kit::Place(kit::IconButton(root, "Close", "close", kit::Coral), kit::Anchor::TopRight,
                                          Vec2(-kit::kEdge))),
                view);
    return view;
}

SceneObject& AddIconSlot(SceneObject& parent, const char* noun, float size, Event<std::string>& onChanged) {
    const Vec2 lift{0, 0.09f * size};
    const engine::Sprite art(fmt::format("art/setup/random_{}.svg", noun));
    SceneObject& sign = kit::Place(kit::Picture(parent, art, Vec2(size)), kit::Anchor::Center, lift).GetObject();
    // An empty id stands for the random choice. The sign is a sibling of the returned node, so
    // filling or clearing that node leaves it alone.
    onChanged.Add(sign, [&sign](const std::string& id) { sign.SetActive(id.empty()); });
    return kit::Place(kit::Node(parent, "Icons", Vec2(size)), kit::Anchor::Center, lift);
}

engine::Image& ColorDot(SceneObject& parent, float size) {
    return kit::Pill(parent, Vec2(size), palette::White);
}

}  // namespace game
