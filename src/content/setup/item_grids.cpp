/*
 * Builds the item and colour grids that open in a tray: scrolling views whose cells come from a
 * template and are run by an explorer component. AddGrid does what both sorts share and takes the
 * cell's builder as a function pointer. AddItemGrid then hangs the buy and epic buttons on the
 * explorer's object, while AddColorGrid only sizes its cells differently. Cells are measured from
 * the tray, so it needs its final size before a grid is added.
 */
#include "content/setup/item_grids.hpp"

#include "content/kit/views.hpp"
#include "content/setup/setup_kit.hpp"
#include "data/config/game_config_library.hpp"
#include "data/tables/ragdoll_color_table.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

/// Of a cell that fits that often into a tray's width or height.
float CellLength(float trayLength, int count) {
    // Each cell brings one gap with it, and the frame takes one more gap and 16 besides. A tray
    // 992 wide with 4 columns gives (992 - 40) / 4 = 238, less 24 = 214. Rounding down keeps a
    // fraction from pushing out the last column.
    constexpr float kGap = 24;
    constexpr float kFrame = 16 + kGap;
    return std::floor((trayLength - kFrame) / static_cast<float>(count)) - kGap;
}

template <class Kind>
void BuildItemCell(SceneObject& root, Vec2 size) {
    auto& button = kit::Resize(root, size).Add<ElementButton>();
    auto& cell = root.Add<ItemUI<Kind>>();
    kit::Dress(button, kit::Cream);
    // Has to be read before button.image is pointed at the sun card below, or the cell would tint
    // that card in place of the slab.
    cell.background = button.image;
    SceneObject& face = kit::FaceOf(button);

    // The state's tint is on the slab at the back, and shows through the veil of a locked cell but not a selected one.
    engine::Image& veil = kit::Card(face, kit::Slate, size);
    veil.color.a = 0.8f;
    button.image = kit::Card(face, kit::Sun, size);
    const Color clear = Color().WithAlpha(0);
    button.colors = {.normal = clear, .pressed = Color().WithAlpha(0.5f), .disabled = clear};

    cell.itemIcon = kit::Place(kit::Picture(face, {}, 0.72f * size), Anchor::Center, {0, 0.05f * size.y});
    cell.iconRandom = kit::IconSprite("dice");
    cell.adsIcon = kit::IconSprite("video");
    cell.coinIcon = kit::IconSprite("coin");
    const kit::CounterParts price = kit::Counter(face, "coin", Vec2(0.82f, 0.27f) * size);
    kit::Place(price.pill, Anchor::Bottom, {0, -4});
    cell.priceIcon = price.icon;
    cell.textPrice = price.label;
    engine::Image& lock = kit::Place(kit::Icon(face, "lock", 0.27f * size.x), Anchor::TopLeft, {-4, 6});
    cell.listActiveWhileLocked = {veil.GetObject(), price.pill.GetObject(), lock.GetObject()};
}

void BuildColorCell(SceneObject& root, Vec2 size) {
    auto& button = kit::Resize(root, size).Add<ElementButton>();
    kit::DressSelectable(button, kit::Cream);
    root.Add<ColorItemUI>().background =
        kit::Place(ColorDot(kit::FaceOf(button), 0.7f * std::min(size.x, size.y)), Anchor::Center, {0, 0.05f * size.y});
}

template <class Explorer>
Explorer& AddGrid(SceneObject& tray, const GridLayout& layout, Vec2 cellSize, void (*buildCell)(SceneObject&, Vec2)) {
    SceneObject& root = kit::Layer(tray, "Grid");
    const kit::ScrollParts grid = kit::ScrollGrid(root, kit::RectTransform::Of(tray).Size(), cellSize);
    grid.cells.Get<engine::Layout>()->alignment = Anchor::TopLeft;
    auto& explorer = root.Add<Explorer>();
    ViewAnim& view = kit::FadingView(root, 0.15f);
    explorer.viewAnimAttached = view;
    explorer.listItemContainer = grid.cells;
    GroupButton& group = grid.cells.Add<GroupButton>();
    explorer.groupButton = group;
    // The size and the builder are copied into the lambda, so the template doesn't lean on this
    // call's locals.
    explorer.itemUiPrefab = Template("Cell", [=](SceneObject& cell) { buildCell(cell, cellSize); });

    // The selected cell may lie outside the scrolled part, so each opening brings it into sight.
    // With nothing selected, the scroll is left alone.
    view.ViewEvent().OnOpen.Add(group, [&group, &scroll = grid.scroll] {
        if (const auto selected = group.GetButtonSelected()) scroll.CenterOn(selected->GetObject());
    });
    const Vec2 inward{layout.doneCorner.x > 0.5f ? -22 : 22, -4};
    kit::Closes(kit::PlaceCenter(kit::IconButton(root, "Done", "check", kit::Leaf, 88), layout.doneCorner, inward),
                view);
    return explorer;
}

ButtonBuyGeneral& AddBuyButton(SceneObject& grid, Vec2 place) {
    constexpr Vec2 kSize{310, 100};
    SceneObject& root = kit::PlaceCenter(kit::Node(grid, "Offer", kSize), Anchor::Top, place);
    engine::Button& coins = kit::Button(root, "", "coin", kit::Leaf, kSize);
    coins.GetObject().name = "Buy";
    auto& buy = root.Add<ButtonBuyGeneral>();
    buy.textPriceCoin = kit::LabelOf(coins);
    buy.listButtonData = {{PriceType::Coin, coins},
                          {PriceType::Ads, kit::Button(root, "setup_unlock", "video", kit::Sky, kSize)}};
    root.SetActive(false);  // Until a locked cell is selected; a lent item may have no cell to select.
    return buy;
}

engine::Button& AddEpicButton(SceneObject& grid, Vec2 place) {
    auto& button = kit::PlaceCenter(kit::IconButton(grid, "Epic", "shop", kit::Coral, 124), Anchor::Top, place);
    kit::PlaceCenter(kit::Text(kit::FaceOf(button), "setup_epic", 42, 160), Anchor::Bottom, {0, 14});
    button.GetObject().Add<ActiveButtonEpicShopWithGameConfig>();
    return button;
}

}  // namespace

template <class Kind>
ItemGrid<Kind> AddItemGrid(SceneObject& tray, const GridLayout& layout, int playerIndex) {
    const Vec2 cellSize(CellLength(kit::RectTransform::Of(tray).Size().x, layout.columns));
    auto& explorer = AddGrid<ItemExplorer<Kind>>(tray, layout, cellSize, BuildItemCell<Kind>);
    explorer.playerIndex = playerIndex;
    explorer.buttonEpic = AddEpicButton(explorer.GetObject(), layout.epicButton);
    return {explorer, AddBuyButton(explorer.GetObject(), layout.buyButton)};
}

// The template's body is in this file, so a further kind needs its own line here, or its callers
// won't link.
template ItemGrid<SkinKind> AddItemGrid(SceneObject&, const GridLayout&, int);
template ItemGrid<WeaponKind> AddItemGrid(SceneObject&, const GridLayout&, int);

ColorItemExplorer& AddColorGrid(SceneObject& tray, const GridLayout& layout) {
    // All the colours in sight, since a grid that is exactly full gives no sign that it scrolls.
    constexpr int kMostRows = 3;
    // Half as many columns again as the item grid has, rounded down: 4 become 6, and 3 become 4.
    const int columns = layout.columns * 3 / 2;
    const auto colors = static_cast<int>(RagdollColorTable::Rows().size());
    // Rounds up, so 13 colours in 6 columns take (13 + 5) / 6 = 3 rows. The lower bound of 2 keeps
    // a single row from stretching its cells to the tray's full height. Past 3 rows the cells
    // shrink no further, and the rest has to be scrolled to.
    const int rows = std::clamp((colors + columns - 1) / columns, 2, kMostRows);
    const Vec2 room = kit::RectTransform::Of(tray).Size();
    return AddGrid<ColorItemExplorer>(tray, layout, {CellLength(room.x, columns), CellLength(room.y, rows)},
                                      BuildColorCell);
}

}  // namespace game
