/*
 * Lays out the two setup screens and registers their builders under the main menu's view names.
 * Both start with AddManager, which makes the screen, its manager and the fight button. The map
 * carousel takes that view, and the stations take both view and button, so it has to come first.
 * One player gets a single large station, while two get a mirrored pair from AddHalf.
 */
#include "content/setup/setup_views.hpp"

#include "content/kit/views.hpp"
#include "content/setup/battle_options.hpp"
#include "content/setup/setup_kit.hpp"
#include "content/setup/station.hpp"
#include "screens/menu/main_menu_view_manager.hpp"
#include "screens/setup/view_choose_character.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

template <class Manager>
Manager& AddManager(SceneObject& root, Vec2 raysCenter, Vec2 fightSize) {
    auto& manager = root.Add<Manager>();
    manager.viewAnimOfThis = StageScreen(root, raysCenter);
    manager.buttonFight = kit::Place(kit::Button(root, "setup_fight", kit::Leaf, fightSize), Anchor::Bottom,
                                     {0, kit::kBannerHeight + 30});
    return manager;
}

void BuildOnePlayerSetup(SceneObject& root) {
    constexpr Vec2 kCardSize{456, 366};
    const StationLayout layout{.traySize = {992, 430},
                               .grid = {.columns = 4, .buyButton = {0, 40}, .epicButton = {404, 300}},
                               .fighter = {-40, 40},  // Room on the right for a long weapon.
                               .fighterSize = 620,
                               .buttons = {-400, 300},
                               .buttonSize = 180};
    auto& manager = AddManager<ViewChooseCharacterOnePlayerManager>(root, {0.5f, 0.75f}, {690, 196});
    kit::Place(AddMapCarousel(root, *manager.viewAnimOfThis), Anchor::Bottom, {0, 394});

    SceneObject& spot = kit::Place(kit::Node(root, "Player"), Anchor::Top, {0, -798});
    SceneObject& tray = AddStation(spot, layout, 0, *manager.viewAnimOfThis, *manager.buttonFight);
    kit::Place(AddLevelButton(spot), Anchor::Center, {400, 128});
    // Two cards and their gap take 2 × 456 + 20 = 932 of the tray's 992. They go into the panel
    // that AddStation returned and not beside it, so that an open grid covers them.
    SceneObject& cards = kit::Row(tray, kCardSize.y, 20);
    AddJoystickCard(cards, kCardSize);
    AddFreeCoinsCard(cards, kCardSize);
}

/// Up above left, down and right.
void AddKeyCaps(SceneObject& tray, int playerIndex) {
    constexpr float kCap = 92;
    constexpr std::array<Vec2, 4> kPlaces{{{0, 1}, {-1, 0}, {0, 0}, {1, 0}}};
    for (std::size_t key = 0; key < kPlaces.size(); ++key) {
        // Steps of 98 leave 6 between the caps. The first key lands at (0, 6), and the others in a
        // row at y = -92, with x = -98, 0 and 98.
        const Vec2 place = kPlaces[key] * (kCap + 6) + Vec2(0, -92);
        SceneObject& cap = kit::Place(kit::Card(tray, kit::Slate, Vec2(kCap)), Anchor::Center, place).GetObject();
        SceneObject& sign = playerIndex == 0 ? kit::FixedText(cap, std::string(1, "WASD"[key]), 46, kCap).GetObject()
                                             : kit::Icon(cap, "right", 50).GetObject();
        kit::Place(sign, Anchor::Center, {0, 6});
        // The icon points right, so turns of 90, 180, 270 and 360 degrees make it point up, left,
        // down and right, which is the order of kPlaces.
        if (playerIndex == 1) sign.transform.SetLocalAngle(90.0f * static_cast<float>(key + 1));
    }
}

void AddHalf(SceneObject& root, const ViewChooseCharacterTwoPlayerManager& manager, int playerIndex) {
    // Mirrors the half: an x offset multiplied by this leads towards the screen's edge, and one
    // with a minus towards the middle. Player 0 has the buttons at -236 and the fighter at 60,
    // player 1 has them at 236 and -60.
    const float outward = playerIndex == 0 ? -1 : 1;
    const StationLayout layout{
        .traySize = {600, 330},
        .grid = {.columns = 3,
                 .buyButton = {-outward * 40, 36},
                 .epicButton = {-outward * 290, 150},
                 .doneCorner = playerIndex == 0 ? Anchor::TopLeft : Anchor::TopRight},  // The maps' arrows are inside.
        .fighter = {-outward * 60, 30},
        .fighterSize = 440,
        .buttons = {outward * 236, 238},
        .buttonSize = 124,
        .nameSuffix = fmt::format(" {}", playerIndex + 1)};
    SceneObject& spot = kit::Place(kit::Node(root, "Player"), Anchor::Top, {outward * 624, -596});
    SceneObject& tray = AddStation(spot, layout, playerIndex, *manager.viewAnimOfThis, *manager.buttonFight);
    kit::Place(kit::Text(tray, fmt::format("setup_player_{}", playerIndex + 1), 60, 520), Anchor::Top, {0, -22});
    AddKeyCaps(tray, playerIndex);
}

void BuildTwoPlayerSetup(SceneObject& root) {
    auto& manager = AddManager<ViewChooseCharacterTwoPlayerManager>(root, {0.5f, 0.72f}, {540, 170});
    engine::Label& versus = kit::Place(kit::FixedText(root, "VS", 190, 400), Anchor::Center, {0, 250});
    versus.style.color = palette::Sun;
    versus.GetTransform().SetLocalAngle(4);
    kit::Place(AddFreeCoinsButton(root, {340, 104}), Anchor::Center, {0, 60});
    constexpr float kMapsScale = 0.58f;
    // Divided by the scale that the whole carousel gets below, so an arrow of 90 / 0.58 = 155
    // comes out at 90 on the screen.
    constexpr float kArrowSize = 90 / kMapsScale;  // Nearly as large as the players' buttons.
    kit::PlaceCenter(AddMapCarousel(root, *manager.viewAnimOfThis, kArrowSize), Anchor::Center, {0, -96})
        .transform.SetLocalScale(kMapsScale);
    AddHalf(root, manager, 0);
    AddHalf(root, manager, 1);
}

}  // namespace

void RegisterSetupViews() {
    kit::RegisterView(MainMenuViewManager::kOnePlayerSetup, BuildOnePlayerSetup);
    kit::RegisterView(MainMenuViewManager::kTwoPlayerSetup, BuildTwoPlayerSetup);
}

}  // namespace game
