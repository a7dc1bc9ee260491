/*
 * Builds the coin counter and the row of prize keys at the top of the screen. The coin bar is
 * added straight to a scene and starts open, while the key bar is registered as a view to be
 * opened by name. They share a height and a distance from the top, so they line up.
 */
#include "content/menu/top_bars.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "screens/top_bars/coin_bar.hpp"
#include "screens/top_bars/popup_key_top.hpp"

namespace game {
namespace {

constexpr float kBarHeight = 84;
constexpr float kBarY = -46;

engine::Animator& AddBounce(SceneObject& object) {
    auto& animator = object.Add<engine::Animator>();
    // Real time keeps the bounce going while the game is paused or slowed.
    animator.realTime = true;
    animator.states = {{.name = "Still", .pose = [](float, float) {}},
                       {.name = TextCoinUpdater::kBounceState, .duration = 0.3f, .pose = [&object](float time, float) {
                            // A half wave that ends where it began: the scale is 1 at time 0, 1.15
                            // at 0.5 and 1 again at 1.
                            object.transform.SetLocalScale(1 + 0.15f * std::sin(time * engine::kPi));
                        }}};
    return animator;
}

void BuildKeyBar(SceneObject& root) {
    auto& bar = root.Add<PopupKeyTop>();
    bar.viewAnim = kit::FullScreen(root, kit::Order::TopBar);
    SceneObject& pill = kit::Place(kit::Pill(root, {290, kBarHeight}), kit::Anchor::Top, {0, kBarY}).GetObject();
    SceneObject& slots = kit::Row(pill, kBarHeight, 8);
    for (int slot = 0; slot < KeyPrizeDI::kFull; ++slot) {
        // The full key is a child of the empty one, and only the full one goes into the list.
        // Hiding it uncovers the empty slot.
        bar.listKeyFill.emplace_back(kit::Icon(kit::Icon(slots, "key_empty", 68).GetObject(), "key", 68));
    }
}

}  // namespace

void AddCoinBar(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("Coin Bar");
    ViewAnim& view = kit::StartOpen(kit::FullScreen(root, kit::Order::TopBar));
    root.Add<PopupCoinTopUIManager>().viewAnim = view;

    constexpr Vec2 kSize{290, kBarHeight};
    const kit::CounterParts counter = kit::Counter(root, "coin", kSize);
    // The position is that of the centre, so half the size is added: y is -46 - 42 = -88, which
    // leaves the pill's top edge at -46.
    kit::PlaceCenter(counter.pill, kit::Anchor::TopLeft, {kit::kEdge + 6 + kSize.x / 2, kBarY - kSize.y / 2});
    auto& updater = root.Add<TextCoinUpdater>();
    updater.textCoin = counter.label;
    updater.animator = AddBounce(counter.pill.GetObject());
}

void RegisterKeyBar() {
    kit::RegisterView(PopupKeyTop::kViewName, BuildKeyBar);
}

}  // namespace game
