/*
 * Builds the coin and key pickups and the trigger with which a fighter collects them. Both sides
 * go through AddPickupTrigger, so they share the "Pickup" layer and can meet there although that
 * layer ignores the default and environment layers. A pickup's root holds the trigger, the effects
 * and the item component, while a child holds the picture.
 */
#include "content/maps/pickups.hpp"

#include "battle/pickups/collectables.hpp"
#include "battle/pickups/item_collectors.hpp"
#include "content/maps/map_theme.hpp"
#include "content/palette.hpp"
#include "core/util/libraries.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

/// On a layer of their own, or the floor in reach would count as touched and projectiles would take them for targets.
void AddPickupTrigger(SceneObject& object, engine::Shape shape) {
    object.layer = engine::LayerNamed("Pickup");
    engine::Physics::IgnoreLayerCollision(object.layer, engine::Layer::Default);
    engine::Physics::IgnoreLayerCollision(object.layer, LayerLibrary::Environment());
    object.Add<engine::Collider>(std::move(shape)).isTrigger = true;
}

// The effect is a single burst of 12 stars that shrink to nothing; the item receives it as its
// onPickVfx.
engine::ParticleSystem& AddSparkle(SceneObject& root) {
    auto& sparkle = root.AddChild("Sparkle").Add<engine::ParticleSystem>();
    sparkle.sprite = MapSprite("star");
    sparkle.sortingOrder = 500;
    sparkle.burst = 12;
    sparkle.startSpeed = {6, 16};
    sparkle.drag = 4;
    sparkle.startLifetime = {0.4f, 0.8f};
    sparkle.startSize = {1, 2};
    sparkle.spin = {-240, 240};
    sparkle.palette = {palette::Sun, palette::White};
    sparkle.sizeOverLife = {1, 1, 0};
    return sparkle;
}

void BuildPickup(PickupItem& item, const std::string& name) {
    SceneObject& root = item.GetObject();
    AddPickupTrigger(root, engine::Shape::Circle(1.2f));
    item.onPickVfx = AddSparkle(root);
    item.onPickSfx.clip = "battle/" + name;

    SceneObject& picture = root.AddChild("Picture", {0, -0.25f});
    picture.Add<engine::SpriteRenderer>(engine::Sprite("art/pickups/" + name + ".svg"), MapOrder::Loose);
    // The picture bobs between -0.25 and 0.25 for as long as it lives, and the trigger on the root
    // stays still. The random duration lets neighbouring pickups drift out of step.
    engine::Tween::LocalMove(picture, {0, 0.25f, 0}, Random::Range(0.6f, 0.8f))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void RegisterPickups() {
    Template::Register("Pickup/Coin", [](SceneObject& root) { BuildPickup(root.Add<CoinItem>(), "coin"); });
    Template::Register("Pickup/Key", [](SceneObject& root) { BuildPickup(root.Add<KeyPrizeItem>(), "key"); });
}

SceneObject& AddItemCollector(SceneObject& torso) {
    SceneObject& object = torso.AddChild("Item Collector");
    AddPickupTrigger(object, engine::Shape::Capsule({0, -3.2f}, {0, 2}, 1.7f));  // From the feet to the head.
    // The item goes to the torso's parent, so the torso must already hang from the fighter when
    // this is called.
    object.Add<ItemCollector2D>().collector = torso.Parent();
    return object;
}

}  // namespace game
