/*
 * Builds the shop popup: a title, a row of tab buttons, and one page each for skins and weapons.
 * BuildShop makes the ViewTab before it calls AddTab, which adds a page to it with a fighter, a
 * shelf and the ShopTab that connects them. The shelf's cells come from BuildCell, which gives
 * each one its picture and three buttons. Pieces that move when the screen turns carry two places,
 * first for portrait, then for landscape.
 */
#include "content/shop/shop_view.hpp"

#include "content/kit/views.hpp"
#include "content/preview/character_preview.hpp"
#include "content/setup/setup_kit.hpp"
#include "screens/shop/popup_shop_manager.hpp"
#include "screens/shop/shop_tab.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

constexpr Vec2 kShelfSize{992, 620};
// Two by two of these fill the shelf, with gaps of 24 and a frame of 40: (992 - 40) / 2 - 24 =
// 452, and (620 - 40) / 2 - 24 = 266.
constexpr Vec2 kCellSize{452, 266};
// There is no room for wider buttons: the picture ends 20 + 172 = 192 from the cell's left side,
// and a button begins at 452 - 20 - 236 = 196.
constexpr Vec2 kPriceSize{236, 104};

/// The text is left for the code to fill.
engine::Button& PriceButton(SceneObject& face, const char* name, const char* icon, kit::Tone tone, float y) {
    auto& button = kit::Place(kit::Button(face, "", icon, tone, kPriceSize), Anchor::Right, {-20, y});
    button.GetObject().name = name;
    return button;
}

ButtonBuyWithMultipleAds& AddAdsButton(SceneObject& face) {
    engine::Button& button = PriceButton(face, "Watch ad", "video", kit::Sky, 62);
    auto& ads = button.GetObject().Add<ButtonBuyWithMultipleAds>();
    ads.button = button;
    ads.textInfo = kit::LabelOf(button);
    return ads;
}

ButtonBuyWithCoin& AddCoinButton(SceneObject& face) {
    engine::Button& button = PriceButton(face, "Buy", "coin", kit::Leaf, -46);
    auto& coins = button.GetObject().Add<ButtonBuyWithCoin>();
    coins.button = button;
    coins.textPrice = kit::LabelOf(button);
    coins.imageBg = button.image;
    coins.bgWhenCanBuy = kit::SlabSprite(kit::Leaf);
    coins.bgWhenCannotBuy = kit::SlabSprite(kit::Slate);
    return coins;
}

ButtonTwoState& AddEquipButton(SceneObject& face) {
    // A height of 8 is halfway between the other two buttons, at 62 and -46. This one overlaps
    // both, so it can't be shown with them without covering them in part.
    auto& button = kit::Place(kit::Button(face, "", kit::Leaf, kPriceSize), Anchor::Right, {-20, 8});
    button.GetObject().name = "Equipment";
    auto& equip = button.GetObject().Add<ButtonTwoState>();
    equip.button = button;
    equip.imageBg = button.image;
    equip.textState = kit::LabelOf(button);
    equip.trueStateBg = kit::SlabSprite(kit::Grape);
    equip.falseStateBg = kit::SlabSprite(kit::Leaf);
    return equip;
}

void BuildCell(SceneObject& root) {
    auto& button = kit::Resize(root, kCellSize).Add<ElementButton>();
    kit::DressSelectable(button, kit::Cream);
    SceneObject& face = kit::FaceOf(button);
    auto& cell = root.Add<ShopItemUI>();
    cell.buttonFull = button;
    cell.imageIcon = kit::Place(kit::Picture(face, {}, Vec2(172)), Anchor::Left, {20, 8});
    cell.buttonBuyWithAds = AddAdsButton(face);
    cell.buttonBuyWithCoin = AddCoinButton(face);
    cell.buttonEquipFake = AddEquipButton(face);
}

template <class Kind>
void AddTab(SceneObject& root, SceneObject& tabButtons, ViewTab& tabs) {
    SceneObject& page = kit::Layer(root, std::string(Kind::kTitle) + " Page");
    CharacterPreviewer_Skeletal& fighter = AddCharacterPreview(page, 620);
    fighter.GetObject().Add<kit::PlaceByOrientation>(Vec2(0, 340), Vec2(-530, -60));
    const kit::ScrollParts shelf = kit::ScrollGrid(page, kShelfSize, kCellSize);
    // In portrait the shelf's top is at -470 + 310 = -160, just below the tab buttons, which end
    // at -76 - 66 = -142. Moving or enlarging one means moving the other.
    shelf.panel.GetObject().Add<kit::PlaceByOrientation>(Vec2(0, -470), Vec2(428, -76));
    shelf.cells.Get<engine::Layout>()->alignment = Anchor::TopLeft;

    auto& tab = page.Add<ShopTab<Kind>>();
    tab.listItemUIContainer = shelf.cells;
    tab.shopItemUiPrefab = Template("Shop Item", BuildCell);
    tab.groupButtonItem = shelf.cells.Add<GroupButton>();
    tab.characterPreview = fighter;

    ViewAnim& view = kit::FadingView(page, 0.15f);
    // The colour is asked for at each opening and not once at building, so that a choice made in
    // between shows up. The 0 is the first player's index.
    view.ViewEvent().OnOpen.Add(fighter, [&fighter] { fighter.PreviewColor(CharacterSetupDI::GetColorId(0)); });
    tabs.m_listTab.push_back(
        {.id = Kind::kNoun, .button = kit::TabButton(tabButtons, std::string("shop_") + Kind::kNoun), .view = view});
}

void BuildShop(SceneObject& root) {
    auto& shop = root.Add<PopupShopManager>();
    shop.viewAnim = StageScreen(root, {0.5f, 0.7f}, kit::Order::Popup);
    engine::Label& title = kit::Text(root, "shop_title", 104, 760);
    title.style.color = palette::Sun;
    title.GetObject().Add<kit::PlaceByOrientation>(Vec2(0, 730), Vec2(-530, 325));

    SceneObject& tabButtons = kit::Row(root, 132, 24);
    tabButtons.Add<kit::PlaceByOrientation>(Vec2(0, -76), Vec2(380, 314));
    shop.viewTab = root.Add<ViewTab>();
    AddTab<SkinKind>(root, tabButtons, *shop.viewTab);
    AddTab<WeaponKind>(root, tabButtons, *shop.viewTab);
}

}  // namespace

void RegisterShopView() {
    kit::RegisterView(PopupShopManager::kViewName, BuildShop);
}

}  // namespace game
