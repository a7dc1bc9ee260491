/*
 * Builds the controls of the battle setup: the map carousel, the button for the computer's level,
 * the joystick card, and two forms of the offer of coins for a video. Each public function creates
 * the objects, puts a component on them that holds the behaviour, hands it the buttons, pictures
 * and colours that it works with, and returns the object for the caller to place. The helpers
 * above them build a map item, a card with a title, and the text of the offered amount.
 */
#include "content/setup/battle_options.hpp"

#include "content/setup/setup_kit.hpp"
#include "screens/prices/button_watch_ads_for_coin.hpp"
#include "screens/setup/options/map_explorer.hpp"
#include "screens/setup/options/option_buttons.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;
using engine::Sprite;

constexpr Vec2 kMapSize{300, 270};

// The button and the item sit on the same object, and the picture below it is what reacts to a
// press. Until a map is assigned, the item shows the art of the random map.
MapItem& AddMapItem(SceneObject& window) {
    SceneObject& root = kit::Node(window, "Map", kMapSize);
    auto& item = root.Add<MapItem>();
    item.rectTransform = kit::RectTransform::Of(root);
    item.iconRandom = Sprite(kRandomMapArt);
    item.icon = kit::Picture(root, item.iconRandom, kMapSize);
    item.button = root.Add<engine::Button>();
    kit::MakePressable(*item.button, *item.icon);
    return item;
}

engine::Button& TitledCard(SceneObject& parent, const std::string& key, kit::Tone tone, Vec2 size) {
    engine::Button& card = kit::BlankButton(parent, key, tone, size);
    // The title may be 60 narrower than the card, which leaves 30 free on either side.
    kit::Place(kit::Text(kit::FaceOf(card), key, 58, size.x - 60), Anchor::Top, {0, -26});
    return card;
}

/// Returns the text of the amount.
std::string OfferCoins(engine::Button& button) {
    // Adds the component and reads the amount from it, so the text can't differ from what the
    // component holds. Each call adds another component, so call it once for a button.
    return fmt::format("+{}", button.GetObject().Add<ButtonWatchAdsForCoin>().coin);
}

}  // namespace

SceneObject& AddMapCarousel(SceneObject& parent, ViewAnim& setupView, float arrowSize) {
    constexpr float kArrowsInnerEdge = 126;  ///< From the carousel's side.
    SceneObject& root = kit::Node(parent, "Maps", {kit::kShortSide, kMapSize.y});
    SceneObject& window = kit::Node(root, "Window", {830, kMapSize.y + 30});
    // Cuts off what reaches beyond the window, so that maps can slide in and out at its sides.
    window.Add<engine::Clip>();
    auto& maps = root.Add<MapExplorer>();
    maps.space = 280;
    // The order here is the order of the children: the middle map comes last and so lies over its
    // neighbours, and the two temporary items come first, under the rest.
    for (Ref<MapItem>* slot :
         {&maps.mapItemLeftTemp, &maps.mapItemRightTemp, &maps.mapItemLeft, &maps.mapItemRight, &maps.mapItemMiddle}) {
        *slot = AddMapItem(window);
    }
    // Keeps the arrows' inner edges in place whatever their size. An arrow of 100 starts 26 from
    // the side and ends at 126; one of 140 starts 14 outside it and ends at 126 as well.
    const float inset = kArrowsInnerEdge - arrowSize;
    maps.buttonPrev = kit::Place(kit::BareButton(root, "Previous Map", "left", arrowSize), Anchor::Left, {inset, 0});
    maps.buttonNext = kit::Place(kit::BareButton(root, "Next Map", "right", arrowSize), Anchor::Right, {-inset, 0});

    // Connects the carousel with the setup's view. The carousel itself knows nothing of that view.
    auto& binding = root.Add<MapSelecterManager>();
    binding.viewAnimAttached = setupView;
    binding.mapExplorer = maps;
    return root;
}

SceneObject& AddLevelButton(SceneObject& parent) {
    engine::Button& button = kit::Button(parent, "", kit::Leaf, {190, 140});
    button.GetObject().name = "Level";
    // A white slab replaces the green one, because the component colours the background between
    // the two colours below, and a tint shows true only on white.
    button.image->sprite = Sprite("art/setup/slab_white.svg");
    auto& level = button.GetObject().Add<ButtonCpuLevel>();
    level.button = button;
    level.buttonBg = button.image;
    level.text = kit::LabelOf(button);
    level.colorMin = Color::Hex(0x55f074);
    level.colorMax = Color::Hex(0xff6a3c);
    return button.GetObject();
}

// The whole card is the button. Its two pictures start empty, and the component gets a grey and a
// lit sprite for each side to choose from.
SceneObject& AddJoystickCard(SceneObject& parent, Vec2 size) {
    constexpr Vec2 kPhone{146, 220};
    engine::Button& card = TitledCard(parent, "setup_joystick", kit::Cream, size);
    auto& side = card.GetObject().Add<ButtonSwitchJoystickPosition>();
    side.buttonToClick = card;
    // At 90 to either side, pictures 146 wide end 17 from the middle, which leaves a gap of 34
    // between them.
    side.leftImage = kit::Place(kit::Picture(kit::FaceOf(card), {}, kPhone), Anchor::Center, {-90, -26});
    side.rightImage = kit::Place(kit::Picture(kit::FaceOf(card), {}, kPhone), Anchor::Center, {90, -26});
    side.leftIconGray = Sprite("art/setup/stick_left_off.svg");
    side.leftIconLight = Sprite("art/setup/stick_left_on.svg");
    side.rightIconGray = Sprite("art/setup/stick_right_off.svg");
    side.rightIconLight = Sprite("art/setup/stick_right_on.svg");
    return card.GetObject();
}

SceneObject& AddFreeCoinsCard(SceneObject& parent, Vec2 size) {
    engine::Button& card = TitledCard(parent, "setup_free_coins", kit::Sky, size);
    SceneObject& face = kit::FaceOf(card);
    kit::Place(kit::Icon(face, "coin", 112), Anchor::Center, {-92, -4});
    kit::Place(kit::Icon(face, "coin", 112), Anchor::Center, {92, -4});
    // Added last, so that it lies over the other two: it reaches 76 to each side, while their
    // inner edges are 36 from the middle.
    kit::Place(kit::Icon(face, "coin", 152), Anchor::Center, {0, 6});
    const kit::CounterParts amount = kit::Counter(face, "video", {270, 88});
    kit::Place(amount.pill, Anchor::Bottom, {0, 46});
    // The component goes on the card and not on the pill, so a press anywhere on the card counts.
    amount.label.SetText(OfferCoins(card));
    return card.GetObject();
}

// The flat form of the same offer, with its parts measured by the button's height so that it fits
// at any size.
SceneObject& AddFreeCoinsButton(SceneObject& parent, Vec2 size) {
    engine::Button& button = kit::Button(parent, "", "video", kit::Sky, size);
    button.GetObject().name = "Free coins";
    // Leaves room for the video icon on the left and the coin on the right. At a height of 100 the
    // coin is 60 wide and 20 from the edge, which makes the 80 kept free there.
    kit::Stretch(kit::LabelOf(button), {.left = 0.88f * size.y, .bottom = 12, .right = 0.8f * size.y})
        .SetText(OfferCoins(button));
    kit::Place(kit::Icon(kit::FaceOf(button), "coin", 0.6f * size.y), Anchor::Right, {-0.2f * size.y, 6});
    return button.GetObject();
}

}  // namespace game
